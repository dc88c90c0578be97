#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::controls {
class ScrollContainer;
}
namespace platform::display {
class Sprite;
}

namespace game {

class CurrentScreen;
class FriendMapBottomView;
class FriendMapSlotView;
class FriendsController;
class NtfCurrentFriendChange;
class RoomBuffsController;
class ScreenSize;
class UIButton;

// Runs the strip of a friend's map: one slot per listed friend in the sideways list
// "friends_list", the arrows from 7 friends on, the helps left for the friend on show and
// the rewarded visits left today, and "btn_smh" home to the player's own map. When the map
// switches, the slot of the chosen friend takes the friend shown before, so the strip keeps
// listing every friend but the one on show.
class FriendMapBottomMediator {
public:
    static constexpr size_t ARROWS_FROM = 7;
    static constexpr double SCROLL_SECONDS = 2;
    // The slots' photos start this many at a time, a step apart, so that a long strip does
    // not ask for every picture at once.
    static constexpr size_t PHOTOS_PER_STEP = 6;
    static constexpr double PHOTO_STEP_MS = 200;

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    void fillList();
    void bindArrows();
    void scrollBy(float delta);
    void scrollTo(float position);
    void drawCounts();
    void onFriendChange(const std::string& friendId);
    // Lets the next slots' photos load; false once every slot has been let.
    bool allowPhotos();

    std::shared_ptr<FriendMapBottomView> _view;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<FriendsController> _friends;
    std::shared_ptr<RoomBuffsController> _roomBuffs;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<NtfCurrentFriendChange> _ntfCurrentFriendChange;

    std::shared_ptr<platform::display::Sprite> _holder;
    std::vector<std::shared_ptr<FriendMapSlotView>> _slots;
    std::shared_ptr<platform::controls::ScrollContainer> _scroll;
    float _viewWidth = 0;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    platform::runtime::EventLoop::Handle _photoStep = 0;
    size_t _photosAllowed = 0;
    std::vector<platform::mvc::ScopedConnection> _listening;
};

}  // namespace game
