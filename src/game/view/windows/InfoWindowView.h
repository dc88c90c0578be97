#pragma once

#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

// The information window of an item: the item, a localised message (none for an empty
// key) and the count shown (-1: none). One OK button closes it.
class InfoWindowView : public BaseWindowView {
public:
    explicit InfoWindowView(std::string itemId, std::string key = {});

    const std::string& itemId() const { return _itemId; }
    const std::string& key() const { return _key; }
    int itemCount() const { return _itemCount; }
    void setItemCount(int count);

    WindowButton& okButton() { return *_ok; }

private:
    std::string _itemId;
    std::string _key;
    int _itemCount = -1;
    std::shared_ptr<platform::display::TextField> _count;
    std::shared_ptr<WindowButton> _ok;
};

}  // namespace game
