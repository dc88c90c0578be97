#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"

namespace platform::display {
class TouchEvent;
}

namespace game {

class FriendMapSlotView;
class NtfCurrentFriendChange;

// Draws a strip slot and switches the map to its friend on a plain tap. A touch that moved
// scrolled the strip, and its end chooses nobody.
class FriendMapSlotMediator : public UIControlMediator {
public:
    // How far a touch may wander and still be a tap.
    static constexpr float TAP_SLOP = 6;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;

protected:
    void completed() override;

private:
    void draw();
    void onTouch(platform::display::TouchEvent& event);

    std::shared_ptr<FriendMapSlotView> _view;
    std::shared_ptr<NtfCurrentFriendChange> _ntfCurrentFriendChange;
    platform::display::ScopedEventListener _touch;
    platform::mvc::ScopedConnection _friendChanged;
    platform::display::Point _start;
    bool _moved = false;
};

}  // namespace game
