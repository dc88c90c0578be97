#pragma once

#include <memory>

#include "game/model/HardRestart.h"
#include "platform/mvc/Injector.h"

namespace game {

class CurrentScreen;

// After a social network was attached: every window closes and an info window asks the
// player to restart; its button restarts the game.
class RestartUserSession {
public:
    void inject(platform::mvc::Injector& in) {
        in.fill(_currentScreen);
        _hardRestart = hardRestartOf(in);
    }
    void execute();

private:
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<HardRestart> _hardRestart;
};

}  // namespace game
