#pragma once

#include <cstdint>

#include "game/view/windows/BaseWindowView.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

class UIButton;

// The food shop, a pop-up offered when the player lacks the energy a room asks for: four
// fixed offers in the panels "special_offer_panel_1" … "_4" of "slots", and a close
// button. `requiredHealth` is the energy the room needs (0 when not given); the window
// closes once the player has it.
class FoodShopWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_food_shop.zip";
    static constexpr const char* SLOTS = "slots";
    static constexpr const char* SLOT_PREFIX = "special_offer_panel_";
    static constexpr int SLOT_COUNT = 4;

    explicit FoodShopWindowView(int32_t requiredHealth = 0);

    int32_t requiredHealth() const { return _requiredHealth; }
    // The slot panel of that number (1 to 4); none before the clip or without it.
    platform::display::DisplayObjectContainer* slotPanel(int number) const;
    UIButton* closeButton() const;

private:
    int32_t _requiredHealth;
};

}  // namespace game
