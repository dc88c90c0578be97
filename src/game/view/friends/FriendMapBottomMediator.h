#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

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
    std::vector<platform::mvc::ScopedConnection> _listening;
};

}  // namespace game
