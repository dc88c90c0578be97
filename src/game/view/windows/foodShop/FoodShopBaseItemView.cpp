/*
 * Finds the parts of a food shop offer by child name in the slot panel, afresh on each call, so a
 * caller gets null for a part the panel lacks or holds as another type. The panel is a plain
 * pointer the view does not own, while the record is shared; both are given at construction and
 * dropped by dispose.
 */
#include "game/view/windows/foodShop/FoodShopBaseItemView.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIBtnTrap.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

namespace pd = platform::display;

FoodShopBaseItemView::FoodShopBaseItemView(pd::DisplayObjectContainer* panel,
                                           std::shared_ptr<InventoryItemAsset> record)
    : _panel(panel), _record(std::move(record)) {}

FoodShopBaseItemView::~FoodShopBaseItemView() = default;

template <class T>
T* FoodShopBaseItemView::child(const std::string& name) const {
    // The cast gives null for a null child too, so one check at the caller covers a missing panel,
    // a missing name and a wrong type.
    return _panel ? dynamic_cast<T*>(_panel->getChildByName(name)) : nullptr;
}

UIImage* FoodShopBaseItemView::item() const {
    return child<UIImage>("item");
}

UITextField* FoodShopBaseItemView::nameText() const {
    return child<UITextField>("name_text");
}

UITextField* FoodShopBaseItemView::rewardText() const {
    return child<UITextField>("reward_text");
}

UITextField* FoodShopBaseItemView::countText() const {
    return child<UITextField>("count_text");
}

UIButton* FoodShopBaseItemView::buyButton() const {
    return child<UIButton>("buy_btn_offer");
}

UIBtnTrap* FoodShopBaseItemView::useButton() const {
    return child<UIBtnTrap>("use_btn_offer");
}

pd::DisplayObject* FoodShopBaseItemView::useIcon() const {
    const auto* use = useButton();
    return use ? use->getChildByName("_icon") : nullptr;
}

pd::DisplayObjectContainer* FoodShopBaseItemView::noveltyPanel() const {
    return child<pd::DisplayObjectContainer>("novelty_panel");
}

pd::DisplayObjectContainer* FoodShopBaseItemView::animation() const {
    return child<pd::DisplayObjectContainer>("animation");
}

// Once the panel is cleared the lookups return null instead of reaching into a panel that may be
// gone.
void FoodShopBaseItemView::dispose() {
    _panel = nullptr;
    _record.reset();
    Sprite::dispose();
}

}  // namespace game
