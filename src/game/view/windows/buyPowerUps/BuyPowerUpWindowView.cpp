/*
 * Gives typed access to the named children of the window's clip, looked up again on each call, and
 * keeps the id of the power-up on sale.
 */
#include "game/view/windows/buyPowerUps/BuyPowerUpWindowView.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

BuyPowerUpWindowView::BuyPowerUpWindowView(std::string powerName)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(true)),
      _powerName(std::move(powerName)) {}

UITextField* BuyPowerUpWindowView::label() const {
    return clipChild<UITextField>("label");
}

// The clip's child for this text is named "have_money", so the string has to follow the clip and
// not the method.
UITextField* BuyPowerUpWindowView::description() const {
    return clipChild<UITextField>("have_money");
}

UIButton* BuyPowerUpWindowView::closeButton() const {
    return clipChild<UIButton>("btn_close");
}

platform::display::DisplayObject* BuyPowerUpWindowView::leftPoint() const {
    return clipChild<platform::display::DisplayObject>("left_point");
}

platform::display::DisplayObject* BuyPowerUpWindowView::rightPoint() const {
    return clipChild<platform::display::DisplayObject>("right_point");
}

}  // namespace game
