#pragma once

#include <memory>

#include "game/utils/trigger/ITrigger.h"

namespace game {

// The negation of one trigger. It has no signal of its own: it hands out the wrapped
// trigger's, so a dispatch carries the wrapped trigger, and a listener reads the negated
// value from this object.
class TriggerNot : public ITrigger {
public:
    explicit TriggerNot(std::shared_ptr<ITrigger> trigger);

    bool triggerValue() const override { return !_trigger->triggerValue(); }
    TriggerSignal& triggerSignal() override { return _trigger->triggerSignal(); }

private:
    std::shared_ptr<ITrigger> _trigger;
};

}  // namespace game
