#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/view/windows/store/StoreItemMediator.h"
#include "platform/core/Value.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"

namespace platform::display {
class DisplayObject;
class TouchEvent;
}  // namespace platform::display

namespace game {

class StoreShopItemView;
class UIButton;

// A slot of the shop. It shows "X" and the units a purchase gives (a chest's first drop),
// and the buy button with the currency's mark and the price, its caption dark while
// pressed. An inventory item the player holds shows the use button instead. A purchase
// that would take the player past the holding limit (for a chest: its first drop's item)
// shows the limit message of that item instead of asking to buy.
//
// The slot of "coffee_cup" takes part in the energy tutorial: pointed at, its buy button
// reads 0, and the first pointed tap gives one coffee for nothing; a later pointed tap
// buys as usual.
class StoreShopItemMediator : public StoreItemMediator {
public:
    static constexpr const char* TUTORIAL_ITEM = "coffee_cup";
    static constexpr const char* LIMIT = "limit";
    static constexpr uint32_t PRESSED_COLOUR = 0x574016;
    static constexpr uint32_t RELEASED_COLOUR = 0xC8CEC9;
    static constexpr double STEP_DELAY_MS = 150;
    static constexpr const char* BUY_SOUND = "app:/common/sounds/sounds/BuyItem.mp3";

    void inject(platform::mvc::Injector& in);
    void destroy() override;

    // The buy button: a purchase of one (a chest's first drop), or the limit message.
    void buy();
    // Whether the free tutorial coffee of this slot went out.
    bool freeCoffeeGiven() const { return _freeCoffeeGiven; }

protected:
    void completed() override;
    void used() override;

private:
    void decideButtons();
    void showPrice(const std::string& price);
    void onPressed(platform::display::TouchEvent& event);
    void onPointerRequest(const platform::core::Value& ids);
    void onGlobalTap(const platform::display::Point& point);
    void giveFreeCoffee();
    UIButton* buyButton() const;
    // The slot's control that is the named tutorial target, or none.
    platform::display::DisplayObject* targetControl(const std::string& name) const;
    std::string targetName(const platform::display::DisplayObject& control) const;
    // Where the pointer aims and what a tap must hit: a button's "_down", a trap
    // button's first child's "_down", else the control.
    platform::display::DisplayObject* aimOf(platform::display::DisplayObject* control) const;

    std::shared_ptr<StoreShopItemView> _view;
    bool _freeCoffeeGiven = false;
    uint64_t _stepTimer = 0;
    platform::mvc::ScopedConnection _clicked;
    platform::mvc::ScopedConnection _useClicked;
    platform::mvc::ScopedConnection _itemAdded;
    platform::mvc::ScopedConnection _pointer;
    platform::mvc::ScopedConnection _globalTap;
    platform::display::ScopedEventListener _press;
};

}  // namespace game
