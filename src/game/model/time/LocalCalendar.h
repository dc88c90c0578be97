#pragma once

#include <cstdint>

#include "platform/core/Clock.h"

namespace game {

// Moments counted in whole local calendar days from now: the same hour and minute as
// now, seconds and milliseconds 0. A day is a calendar day, so a change of daylight
// saving time keeps the hour on the wall rather than 24 hours.
inline int64_t sameMinuteInDays(const platform::core::Clock& clock, int days) {
    platform::core::LocalTime local = clock.localNow();
    local.day += days;
    local.second = 0;
    local.millisecond = 0;
    return clock.fromLocal(local);
}

}  // namespace game
