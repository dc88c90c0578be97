#pragma once

#include <memory>

#include "game/utils/trigger/ITrigger.h"

namespace game {

// A settable trigger that can also mirror another trigger while bound to it.
class Trigger : public ITrigger {
public:
    Trigger() = default;
    Trigger(const Trigger&) = delete;
    Trigger& operator=(const Trigger&) = delete;

    // The bound trigger's value while one is bound, else the own value.
    bool triggerValue() const override;
    // Sets the own value; dispatches only when it differs.
    void setTriggerValue(bool value);
    TriggerSignal& triggerSignal() override { return _signal; }

    // Mirrors `to` (taking its value now, and at each of its changes); none detaches and
    // keeps the last mirrored value.
    void bind(std::shared_ptr<ITrigger> to);

private:
    bool _value = false;
    std::shared_ptr<ITrigger> _bound;
    platform::mvc::ScopedConnection _boundConnection;
    TriggerSignal _signal;
};

}  // namespace game
