#pragma once

#include <memory>

#include "game/utils/trigger/ITrigger.h"
#include "game/utils/trigger/Suspended.h"

namespace game {

// A trigger that is true while something holds it suspended. A source names who
// suspends (usually the suspending object itself); the same source may suspend more
// than once.
class ISuspendTrigger : public ITrigger {
public:
    using Source = const void*;

    virtual std::shared_ptr<Suspended> suspend(Source source) = 0;
};

}  // namespace game
