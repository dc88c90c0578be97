/*
 * Carries an event from pending to completed. `_complete` is both the handler list and the state,
 * so moving it out is what marks completion. The event must be owned by a shared_ptr, as its
 * dispatches use shared_from_this().
 */
#include "game/model/time/GameTimerEvent.h"

#include <utility>

#include "platform/core/Error.h"

namespace game {

GameTimerEvent::GameTimerEvent(DateImmt startTime, double duration, std::string type)
    : _startTime(startTime), _duration(duration), _type(std::move(type)) {}

void GameTimerEvent::setDuration(double value) {
    // An unchanged value is not announced, which spares the clock a needless sort.
    if (value == _duration) return;
    _duration = value;
    _propertyChanged.dispatch(this, "duration", platform::core::Value(value));
}

platform::mvc::Connection GameTimerEvent::addCompleteHandler(CompleteSignal::Listener handler) {
    if (!_complete) throw platform::core::Error(ALREADY_COMPLETE);
    return _complete->add(std::move(handler));
}

platform::mvc::Connection GameTimerEvent::addUpdateHandler(UpdateSignal::Listener handler) {
    return _update.add(std::move(handler));
}

void GameTimerEvent::setRecoveryTime(double time) {
    _update.dispatch(shared_from_this(), time);
}

void GameTimerEvent::complete(bool success) {
    if (!_complete) throw platform::core::Error(ALREADY_COMPLETE);
    // Keeps the event alive when the clock's handler drops the list entry that may hold the last
    // reference.
    const auto self = shared_from_this();
    // Completed before any handler runs: a handler that completes it again is refused.
    const std::unique_ptr<CompleteSignal> handlers = std::move(_complete);
    if (const auto clock = std::exchange(_clockHandler, nullptr)) clock();
    handlers->dispatch(self, success);
    _propertyChanged.removeAll();
}

void GameTimerEvent::destroy() {
    _propertyChanged.removeAll();
}

}  // namespace game
