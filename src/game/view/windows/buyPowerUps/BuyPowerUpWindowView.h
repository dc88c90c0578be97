#pragma once

#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

class UIButton;
class UITextField;

// The window that sells one power-up (or any item), most often in the middle of a room
// when the player has run out of it: the item's name and description, its offers (the
// item alone and, where there is one, its pack) and close. It is a pop-up, over any
// screen.
class BuyPowerUpWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_buy_powerups.zip";

    explicit BuyPowerUpWindowView(std::string powerName);

    const std::string& powerName() const { return _powerName; }

    UITextField* label() const;
    UITextField* description() const;
    UIButton* closeButton() const;
    // The markers of the offers' centres, in the clip's space.
    platform::display::DisplayObject* leftPoint() const;
    platform::display::DisplayObject* rightPoint() const;

private:
    std::string _powerName;
};

}  // namespace game
