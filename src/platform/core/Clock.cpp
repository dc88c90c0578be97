/*
 * Supplies a clock that follows the system's time and zone, and a virtual one whose time is moved
 * by calls and whose UTC offset is fixed. Both turn a moment into local fields by shifting it by
 * the offset and splitting the result as if it were UTC. The calendar arithmetic works on days
 * since 1970-01-01 and also handles earlier dates.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace platform::core {

// Years are counted from March, which puts the leap day last, and grouped in 400-year eras of
// 146097 days. 1970-01-01 becomes year 1969, era 4, day 135080 of it: 584388 + 135080 - 719468 =
// 0.
int64_t daysFromCivil(int year, int month, int day) {
    year -= month <= 2;
    // Division truncates towards zero, so negative years are shifted first: year -1 gives -400 /
    // 400 = -1.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(year - era * 400);
    const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil, using the same eras and March-based years.
void civilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far, so that dividing by 365 gives the year within the
    // era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Month 0 is March, so 10 and 11 are January and February, which belong to the next calendar
    // year; the line below adds it.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

namespace {

// Rounds down where plain division truncates: -1 / 1000 gives -1, not 0. Times before 1970 depend
// on this.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

LocalTime fieldsOf(int64_t shiftedMs, int offsetMinutes) {
    LocalTime t;
    const int64_t days = floorDiv(shiftedMs, 86400000);
    // Never negative, because the days were rounded down, so the time fields stay in range.
    int64_t rest = shiftedMs - days * 86400000;
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600000);
    rest %= 3600000;
    t.minute = static_cast<int>(rest / 60000);
    rest %= 60000;
    t.second = static_cast<int>(rest / 1000);
    t.millisecond = static_cast<int>(rest % 1000);
    // Day 0 gives 11 % 7 = 4, counting from Sunday as 0. The 11 also keeps the sum positive for
    // earlier days.
    t.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    t.utcOffsetMinutes = offsetMinutes;
    return t;
}

// Epoch milliseconds of local fields read as if they were UTC. Out-of-range fields
// (a day of 32, an hour of -1) roll over, as date arithmetic expects.
int64_t naiveEpochMs(const LocalTime& l) {
    // Month 13 of 2023 is index 24288, which gives month 1 of 2024.
    int64_t monthIndex = static_cast<int64_t>(l.year) * 12 + (l.month - 1);
    const int year = static_cast<int>(floorDiv(monthIndex, 12));
    const int month = static_cast<int>(monthIndex - static_cast<int64_t>(year) * 12) + 1;
    // Added as a day count from the first of the month, so day 0 is the last day of the month
    // before.
    const int64_t days = daysFromCivil(year, month, 1) + (l.day - 1);
    return days * 86400000 + static_cast<int64_t>(l.hour) * 3600000 + static_cast<int64_t>(l.minute) * 60000 +
           static_cast<int64_t>(l.second) * 1000 + l.millisecond;
}

}  // namespace

SystemClock::SystemClock() : _lastFrameEnd(monotonicMs()) {}

int64_t SystemClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The steady clock does not jump when the system time is changed, so frames are timed by it.
double SystemClock::monotonicMs() const {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

LocalTime SystemClock::toLocal(int64_t epochMs) const {
    const std::time_t secs = static_cast<std::time_t>(floorDiv(epochMs, 1000));
    std::tm tm{};
    localtime_r(&secs, &tm);
    // The offset in force at that moment, summer time included, in whole minutes.
    const int offset = static_cast<int>(tm.tm_gmtoff / 60);
    return fieldsOf(epochMs + static_cast<int64_t>(offset) * 60000, offset);
}

int64_t SystemClock::fromLocal(const LocalTime& local) const {
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_sec = local.second;
    // Lets mktime decide whether summer time applies to these fields.
    tm.tm_isdst = -1;
    const std::time_t secs = mktime(&tm);
    return static_cast<int64_t>(secs) * 1000 + local.millisecond;
}

void SystemClock::waitFrame(double frameMs) {
    const double due = _lastFrameEnd + frameMs;
    const double now = monotonicMs();
    if (due > now) {
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(due - now));
        // The due time is kept, not the time of waking, so oversleeping does not add up from frame
        // to frame.
        _lastFrameEnd = due;
    } else {
        _lastFrameEnd = now;  // late: do not try to catch up with a burst of frames
    }
}

VirtualClock::VirtualClock(int64_t startEpochMs, int utcOffsetMinutes)
    : _epochMs(static_cast<double>(startEpochMs)), _offsetMinutes(utcOffsetMinutes) {}

int64_t VirtualClock::nowMs() const {
    // The time is kept with fractions, so steps shorter than a millisecond add up.
    return static_cast<int64_t>(std::floor(_epochMs));
}

LocalTime VirtualClock::toLocal(int64_t epochMs) const {
    return fieldsOf(epochMs + static_cast<int64_t>(_offsetMinutes) * 60000, _offsetMinutes);
}

int64_t VirtualClock::fromLocal(const LocalTime& local) const {
    // Uses the clock's own offset; the one in the given fields is ignored.
    return naiveEpochMs(local) - static_cast<int64_t>(_offsetMinutes) * 60000;
}

void VirtualClock::advance(double ms) {
    // Zero and negative steps are ignored, so neither time runs backwards here.
    if (ms <= 0) return;
    _epochMs += ms;
    _monotonic += ms;
}

void VirtualClock::setNow(int64_t epochMs) {
    // Only the calendar time jumps; the monotonic time is left as it was.
    _epochMs = static_cast<double>(epochMs);
}

}  // namespace platform::core
