#pragma once

#include <memory>
#include <string>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/runtime/EventLoop.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

class FriendMapBottomView;
class FriendMapControlView;
class FriendsController;
class NtfCurrentFriendChange;
class RoomBuffsController;
class ScreenSize;
class SocialController;
class UserExpirience;
class UserLevel;
class WindowsList;

// Fills the visit's control panel: the player's name, photo and experience, the friend's
// (redrawn on every switch), the strip below, and the visit reward window for a friend
// whose visit still earns one, at once on arrival and a quarter of a second after a switch.
// The delayed window is called off when the panel goes.
class FriendMapControlMediator : public UIControlMediator {
public:
    static constexpr double REWARD_DELAY_MS = 250;

    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    void placePanels();
    void drawOwnPanel();
    void drawFriendPanel();
    void drawOwnExperience();
    void openRewardIfDue();
    void onFriendChange(const std::string& friendId);
    void cancelReward();

    std::shared_ptr<FriendMapControlView> _view;
    std::shared_ptr<FriendsController> _friends;
    std::shared_ptr<RoomBuffsController> _roomBuffs;
    std::shared_ptr<SocialController> _social;
    std::shared_ptr<UserExpirience> _experience;
    std::shared_ptr<UserLevel> _level;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<NtfCurrentFriendChange> _ntfCurrentFriendChange;
    std::shared_ptr<platform::runtime::EventLoop> _loop;

    std::shared_ptr<FriendMapBottomView> _bottom;
    platform::runtime::EventLoop::Handle _reward = 0;
    platform::mvc::ScopedConnection _friendChange;
    platform::mvc::ScopedConnection _experienceChanged;
    platform::core::Liveness _life;
};

}  // namespace game
