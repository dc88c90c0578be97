#pragma once

#include <memory>

#include "game/utils/components/Component.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class GameTimer;
class ITimerEventTarget;
class NtfAppTimerComplete;
class NtfAppTimerStarted;

// The research countdown stepper, the profile's last component: for each started
// countdown it registers one step at a time with the game clock, takes the step off the
// countdown as each step ends, and reports the countdown complete when nothing is left.
class AppTimer : public Component {
public:
    void inject(platform::mvc::Injector& in);
    void postConstruct();
    void destroyComponent() override;

private:
    void step(const std::shared_ptr<ITimerEventTarget>& target);

    std::shared_ptr<GameTimer> _gameTimer;
    std::shared_ptr<NtfAppTimerStarted> _started;
    std::shared_ptr<NtfAppTimerComplete> _completeNtf;
    platform::mvc::ScopedConnection _startedConnection;
    // Steps that end after the component has gone do nothing.
    platform::core::Liveness _life;
};

}  // namespace game
