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

namespace game {

// The top of the hour `hours` after the current one, in local time: at 14:37, 5 gives 19:00;
// at 23:10 it gives 04:00 of the next day.
inline int64_t topOfHourIn(const platform::core::Clock& clock, int hours) {
    platform::core::LocalTime local = clock.localNow();
    local.hour += hours;
    local.minute = 0;
    local.second = 0;
    local.millisecond = 0;
    return clock.fromLocal(local);
}

}  // namespace game
