#pragma once

#include <memory>
#include <vector>

#include "game/view/utils/UIControlMediator.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class TouchEvent;
}

namespace game {

class AnimatedWindowView;
class FriendPinPlacementView;
class NtfUpdateMapPins;
class RoomBuffsController;

// A pin of a friend's town, once its clip is in. It stands with its foot (the bottom middle
// of its plain background) at the centre of its place marker and shows the location's
// picture on the plain background, or the laboratory's for a location with a character.
// A location helped today carries the done mark. Otherwise, while helps for the friend are
// left, the pin takes one tap: it helps the location and, when the help went out, shows the
// mark. It listens no more after that tap, so a second tap sends nothing.
class FriendPinPlacementMediator : public UIControlMediator {
public:
    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    void draw();
    void addDoneMark();
    void onTouch(platform::display::TouchEvent& event);

    std::shared_ptr<FriendPinPlacementView> _view;
    std::shared_ptr<RoomBuffsController> _roomBuffs;
    std::shared_ptr<NtfUpdateMapPins> _ntfUpdateMapPins;
    std::shared_ptr<AnimatedWindowView> _doneMark;
    platform::display::ScopedEventListener _touch;
    platform::mvc::ScopedConnection _pinsUpdated;
    platform::display::Point _start;
};

}  // namespace game
