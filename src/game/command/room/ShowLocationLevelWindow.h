#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace platform::runtime {
class EventLoop;
}

namespace game {

class PlayRoomProfile;
class UserHealth;
class WindowsList;

// A room's skill level has risen: the new level's energy reward is added up to the
// energy's maximum at once, and 100 ms later the room's level-up window goes to the
// windows list (it waits there behind the result window).
class ShowLocationLevelWindow {
public:
    static constexpr double WINDOW_DELAY_MS = 100;

    void inject(platform::mvc::Injector& in);
    void execute(const std::shared_ptr<PlayRoomProfile>& profile);

private:
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<UserHealth> _health;
};

}  // namespace game
