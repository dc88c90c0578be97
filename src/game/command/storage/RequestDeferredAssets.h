#pragma once

#include <memory>

#include "game/model/HardRestart.h"
#include "platform/mvc/Injector.h"

namespace game {

class CurrentScreen;

// A case needs the packs held back from the first start: `firstCaseFinished` is set for
// good, every window closes, and an info window asks for the restart that fetches them.
class RequestDeferredAssets {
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
