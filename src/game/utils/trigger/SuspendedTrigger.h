#pragma once

#include <memory>
#include <vector>

#include "game/utils/trigger/ISuspendTrigger.h"

namespace game {

// True while at least one suspension is outstanding. It dispatches only when the first
// suspension comes and when the last one is released.
class SuspendedTrigger : public ISuspendTrigger {
public:
    SuspendedTrigger();
    SuspendedTrigger(const SuspendedTrigger&) = delete;
    SuspendedTrigger& operator=(const SuspendedTrigger&) = delete;

    bool triggerValue() const override { return !_state->sources.empty(); }
    TriggerSignal& triggerSignal() override { return _state->signal; }
    std::shared_ptr<Suspended> suspend(Source source) override;

private:
    // Handles reach the trigger through this, so a handle released after the trigger
    // is gone does nothing.
    struct State {
        SuspendedTrigger* owner = nullptr;
        std::vector<Source> sources;
        TriggerSignal signal;
    };

    std::shared_ptr<State> _state;
};

}  // namespace game
