/*
 * Wraps the given clock's milliseconds in a date value, as a double.
 */
#include "game/utils/DatesUtils.h"

namespace game {

platform::core::Value DatesUtils::currentDate(const platform::core::Clock& clock) {
    return platform::core::Value::date(static_cast<double>(clock.nowMs()));
}

}  // namespace game
