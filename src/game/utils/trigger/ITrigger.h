#pragma once

#include "platform/mvc/Signal.h"

namespace game {

// An observable boolean: its current value, and a signal that fires when it changes,
// carrying the trigger whose value changed.
class ITrigger {
public:
    using TriggerSignal = platform::mvc::Signal<ITrigger*>;

    virtual ~ITrigger() = default;
    virtual bool triggerValue() const = 0;
    virtual TriggerSignal& triggerSignal() = 0;
};

}  // namespace game
