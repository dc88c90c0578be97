#pragma once

#include <string>
#include <vector>

#include "game/model/binding/UIItem.h"

namespace game {
class KeyframeClipItemType;
}

namespace game::keyframeData {

// An item of the older UI-item layer: a UI item whose kind is known and that has no
// properties by name (reading or writing one raises the not-implemented error).
class KeyframeUIItem : public UIItem {
public:
    virtual const KeyframeClipItemType& uiType() const = 0;

    bool hasProperty(const std::string& key) const override;
    Value property(const std::string& key) const override;
    void setProperty(const std::string& key, const Value& value) override;
    std::vector<std::string> propertyKeys() const override;
};

}  // namespace game::keyframeData
