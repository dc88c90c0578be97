#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class CurrentScreen;
class FBStatController;
class ItemsController;
class NtfLevelUpWindowRequest;
class UserExpirience;
class UserHardCurrencyValue;
class UserLevel;
class UserSoftCurrencyValue;

// Whether a level change is under way in this context: the experience writes of a level
// change run the command again, nested, and those runs leave the rises to the first.
class LevelChangeGuard {
public:
    bool running = false;
};

// Raises the player's level while the experience reaches the current level's threshold:
// each rise takes the threshold off, raises the level, sends "level_up" to the app
// events, pays the row of the level left and queues one level-up window for the map,
// all in its own "level_up" case.
class ChangeLevel {
public:
    void inject(platform::mvc::Injector& in);
    void execute(const std::shared_ptr<UserExpirience>& experience);

private:
    void payLevelLeft(int32_t level);
    void queueWindow();

    std::shared_ptr<LevelChangeGuard> _guard;
    std::shared_ptr<UserLevel> _userLevel;
    std::shared_ptr<UserExpirience> _userExpirience;
    std::shared_ptr<UserSoftCurrencyValue> _soft;
    std::shared_ptr<UserHardCurrencyValue> _hard;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<FBStatController> _fbStat;
    std::shared_ptr<NtfLevelUpWindowRequest> _windowRequest;
};

}  // namespace game
