/*
 * Runs a countdown as a chain of clock events: the started signal leads to `step()`, which
 * registers one event, and that event's completion lowers the target's time and calls `step()`
 * again.
 */
#include "game/model/time/AppTimer.h"

#include "game/model/time/GameTimer.h"
#include "game/model/time/GameTimerEvent.h"
#include "game/model/time/ITimerEventTarget.h"
#include "game/notify/NtfAppTimerComplete.h"
#include "game/notify/NtfAppTimerStarted.h"

namespace game {

void AppTimer::inject(platform::mvc::Injector& in) {
    in.fill(_gameTimer, _started, _completeNtf);
}

void AppTimer::postConstruct() {
    _startedConnection = _started->add([this](const std::shared_ptr<ITimerEventTarget>& target) {
        if (target) step(target);
    });
}

void AppTimer::destroyComponent() {
    _startedConnection.reset();
    _life.renew();
}

// With 2500 left and a step of 1000, the target is set to 1500, 500 and then -500, and completes
// after the third step.
void AppTimer::step(const std::shared_ptr<ITimerEventTarget>& target) {
    // A step that takes nothing off would never end.
    if (!(target->timeStep() > 0)) {
        _completeNtf->dispatch(target);
        return;
    }
    const auto event = std::make_shared<GameTimerEvent>(_gameTimer->getCurrentTime(), target->timeStep());
    event->addCompleteHandler(
        _life.guard([this, target](const std::shared_ptr<GameTimerEvent>&, bool success) {
            // A failed step ends the chain: no time is taken off and no completion is dispatched.
            if (!success) return;
            target->setCurrentTime(target->currentTime() - target->timeStep());
            if (target->currentTime() > 0)
                step(target);
            else
                _completeNtf->dispatch(target);
        }));
    _gameTimer->registerEvent(event);
}

}  // namespace game
