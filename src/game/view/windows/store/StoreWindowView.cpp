/*
 * Normalizes the requested store and category once, at construction, and gives the mediator typed
 * access to the window's named children. The children are looked up by name on each call and not
 * stored here, so those strings must match the names in the window's layout.
 */
#include "game/view/windows/store/StoreWindowView.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

using platform::display::DisplayObjectContainer;

// Any store value other than SHOP becomes the inventory, so a misspelt one raises no error. An
// empty category or NO_CATEGORY becomes the default; other names pass unchecked, and the mediator
// tests them against the inventory.
StoreWindowView::StoreWindowView(const std::string& store, std::string category)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(false)),
      _store(store == SHOP ? std::string(SHOP) : std::string(INVENTORY)),
      _category(category.empty() || category == NO_CATEGORY ? std::string(DEFAULT_CATEGORY)
                                                            : std::move(category)) {}

std::string StoreWindowView::windowName() const {
    // The suffix gives the shop and the inventory different window names.
    return BaseWindowView::windowName() + "_" + _store;
}

UIButton* StoreWindowView::inventoryTab() const {
    return clipChild<UIButton>("btn_inventory");
}

UIButton* StoreWindowView::shopTab() const {
    return clipChild<UIButton>("btn_shop");
}

DisplayObjectContainer* StoreWindowView::categoriesPanel() const {
    return clipChild<DisplayObjectContainer>("categories_panel");
}

UIButton* StoreWindowView::categoryTab(const std::string& name) const {
    const DisplayObjectContainer* panel = categoriesPanel();
    // Gives null when the panel is absent, or when the child of that name is missing or not a
    // button.
    return panel ? dynamic_cast<UIButton*>(panel->getChildByName(name)) : nullptr;
}

UIScrollArea* StoreWindowView::itemsList() const {
    return clipChild<UIScrollArea>("items_list");
}

UITextField* StoreWindowView::title() const {
    return clipChild<UITextField>("tab_name_txt");
}

DisplayObjectContainer* StoreWindowView::scrollIndicator() const {
    return clipChild<DisplayObjectContainer>("scroll");
}

platform::display::DisplayObject* StoreWindowView::loadCircle() const {
    return clipChild<platform::display::DisplayObject>("load_circle");
}

}  // namespace game
