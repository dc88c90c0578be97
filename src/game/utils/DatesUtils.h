#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Value.h"

namespace game {

class DatesUtils {
public:
    // A new date value at the clock's current time.
    static platform::core::Value currentDate(const platform::core::Clock& clock);
};

}  // namespace game
