/*
 * Names the chest window's pack and gives typed access to the named children of its clip, while
 * the chest and the display type are only stored for whoever fills the window. No layout or state
 * change happens here, so each accessor repeats its lookup on every call.
 */
#include "game/view/windows/chest/WindowChestView.h"

#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/uiElements/UIBtnTrap.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

WindowChestView::WindowChestView(std::shared_ptr<ChestItemAsset> chest, std::string displayType)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(true)),
      _chest(std::move(chest)),
      _displayType(std::move(displayType)) {}

UITextField* WindowChestView::titleText() const {
    return clipChild<UITextField>("title_txt");
}

UITextField* WindowChestView::infoText() const {
    return clipChild<UITextField>("info_txt");
}

UIScrollArea* WindowChestView::slotsList() const {
    return clipChild<UIScrollArea>("slots_list");
}

// Typed as plain DisplayObject, so callers can rely only on what every display object offers,
// unlike the bounds, which must be a UIShape.
platform::display::DisplayObject* WindowChestView::background() const {
    return clipChild<platform::display::DisplayObject>("bg_window");
}

UIShape* WindowChestView::backgroundBounds() const {
    return clipChild<UIShape>("bg_bounds");
}

UIBtnTrap* WindowChestView::openButton() const {
    return clipChild<UIBtnTrap>("btn_open");
}

}  // namespace game
