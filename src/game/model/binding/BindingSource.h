#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/binding/UIItem.h"

namespace game {

// A loaded clip as bindings see it: its UI items, and one of them by element name.
class BindingSource {
public:
    virtual ~BindingSource() = default;
    virtual std::vector<std::shared_ptr<UIItem>> uiList() const = 0;
    // None when the clip has no item of that name.
    virtual std::shared_ptr<UIItem> getUIItem(const std::string& name) const = 0;
};

}  // namespace game
