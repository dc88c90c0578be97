#pragma once

#include <functional>
#include <memory>

#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"

namespace game {

class BaseScreen;
class CurrentScreen;

// What a screen's mediator does once the screen's content is ready: it reports the
// screen built, and once the screen queue has made the screen's item the active one,
// lifts the fader and reports the location ready (which lets waiting windows in), then
// runs `then`. Ends with its owner: nothing runs after that.
class ScreenReadyReport {
public:
    void report(BaseScreen& screen, const std::shared_ptr<CurrentScreen>& currentScreen,
                const std::function<void()>& then = {});
    void cancel();

private:
    void shown(const std::shared_ptr<CurrentScreen>& currentScreen, const std::function<void()>& then);

    platform::mvc::ScopedConnection _shown;
    bool _reported = false;
    platform::core::Liveness _life;
};

}  // namespace game
