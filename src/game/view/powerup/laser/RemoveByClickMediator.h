#pragma once

#include <memory>

#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class TouchEvent;
}

namespace game {

class LaserPowerUPView;
class NtfAddClickEffect;
class NtfAnimatePowerUp;
class NtfPlayRoomClickMissed;
class NtfPlayRoomItemClicked;

// A tap of one finger on a laser marker (not the second of a double tap) clicks its item
// and goes no further, so the room does not count it as a missed tap. The marker leaves
// its layer when its own item is clicked (any item, and any missed tap, for an inactive
// marker).
class RemoveByClickMediator {
public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* LASER = "laser";

    ~RemoveByClickMediator();

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    void onTouch(platform::display::TouchEvent& event);
    void takeOff();

    std::shared_ptr<LaserPowerUPView> _view;
    std::shared_ptr<NtfPlayRoomItemClicked> _ntfItemClicked;
    std::shared_ptr<NtfPlayRoomClickMissed> _ntfClickMissed;
    std::shared_ptr<NtfAnimatePowerUp> _ntfAnimatePowerUp;
    std::shared_ptr<NtfAddClickEffect> _ntfAddClickEffect;
    platform::mvc::ScopedConnection _clicked;
    platform::mvc::ScopedConnection _missed;
    platform::display::ScopedEventListener _touches;
};

}  // namespace game
