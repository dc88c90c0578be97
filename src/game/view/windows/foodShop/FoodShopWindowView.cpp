/*
 * Finds the slot panels and the close button by name in the window's clip, and keeps the energy
 * the room needs for the mediator to compare.
 */
#include "game/view/windows/foodShop/FoodShopWindowView.h"

#include <string>

#include "game/asset/uiElements/UIButton.h"
#include "game/view/windows/WindowDisplayParams.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

namespace pd = platform::display;

FoodShopWindowView::FoodShopWindowView(int32_t requiredHealth)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(true)),
      _requiredHealth(requiredHealth) {}

// Slot 3 is looked up as "special_offer_panel_3"; a number with no such child gives null, as does
// a missing "slots".
pd::DisplayObjectContainer* FoodShopWindowView::slotPanel(int number) const {
    const auto* slots = clipChild<pd::DisplayObjectContainer>(SLOTS);
    return slots ? dynamic_cast<pd::DisplayObjectContainer*>(
                       slots->getChildByName(SLOT_PREFIX + std::to_string(number)))
                 : nullptr;
}

UIButton* FoodShopWindowView::closeButton() const {
    return clipChild<UIButton>("btn_close");
}

}  // namespace game
