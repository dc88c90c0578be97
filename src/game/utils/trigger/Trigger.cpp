/*
 * Passes direct sets and mirrored values through one setter, so listeners hear the same signal
 * either way.
 */
#include "game/utils/trigger/Trigger.h"

namespace game {

bool Trigger::triggerValue() const {
    return _bound ? _bound->triggerValue() : _value;
}

void Trigger::setTriggerValue(bool value) {
    if (value == _value) return;
    _value = value;
    _signal.dispatch(this);
}

void Trigger::bind(std::shared_ptr<ITrigger> to) {
    // Dropped first, so the former trigger can no longer write its value here.
    _boundConnection.reset();
    _bound = std::move(to);
    if (!_bound) return;
    setTriggerValue(_bound->triggerValue());
    _boundConnection = _bound->triggerSignal().add([this](ITrigger*) {
        if (_bound) setTriggerValue(_bound->triggerValue());
    });
}

}  // namespace game
