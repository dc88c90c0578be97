#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

class ChestItemAsset;
class UIBtnTrap;
class UIScrollArea;
class UIShape;
class UITextField;

// What a chest may hold: every item that can come out of it, four to a row, and, when the
// player reached it from his own inventory, the button that opens it. A pop-up over any
// location.
class WindowChestView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_chest.zip";
    static constexpr const char* FROM_INVENTORY = "from_inv";

    WindowChestView(std::shared_ptr<ChestItemAsset> chest, std::string displayType);

    const std::shared_ptr<ChestItemAsset>& chest() const { return _chest; }
    const std::string& displayType() const { return _displayType; }
    bool isFromInventory() const { return _displayType == FROM_INVENTORY; }

    UITextField* titleText() const;
    UITextField* infoText() const;
    UIScrollArea* slotsList() const;
    platform::display::DisplayObject* background() const;
    UIShape* backgroundBounds() const;
    UIBtnTrap* openButton() const;

private:
    std::shared_ptr<ChestItemAsset> _chest;
    std::string _displayType;
};

}  // namespace game
