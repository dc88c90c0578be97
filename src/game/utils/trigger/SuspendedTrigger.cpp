/*
 * Tracks outstanding suspensions as a list of sources in shared state. The release handles hold
 * that state only weakly, so they never keep it alive.
 */
#include "game/utils/trigger/SuspendedTrigger.h"

#include <algorithm>

#include "game/utils/trigger/SuspendedWithCallback.h"

namespace game {

SuspendedTrigger::SuspendedTrigger() : _state(std::make_shared<State>()) {
    _state->owner = this;
}

std::shared_ptr<Suspended> SuspendedTrigger::suspend(Source source) {
    _state->sources.push_back(source);
    if (_state->sources.size() == 1) _state->signal.dispatch(this);
    std::weak_ptr<State> weak = _state;
    return std::make_shared<SuspendedWithCallback>([weak, source] {
        const std::shared_ptr<State> state = weak.lock();
        if (!state) return;
        // Takes out one entry, so a source that suspended twice stays listed until both handles
        // are released.
        auto it = std::find(state->sources.begin(), state->sources.end(), source);
        if (it == state->sources.end()) return;
        state->sources.erase(it);
        if (state->sources.empty()) state->signal.dispatch(state->owner);
    });
}

}  // namespace game
