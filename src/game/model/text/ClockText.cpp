/*
 * Splits a millisecond count into hours, minutes and seconds, which the three-part overload then
 * prints.
 */
#include "game/model/text/ClockText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

constexpr double HOUR = 3600000;
constexpr double MINUTE = 60000;
constexpr double SECOND = 1000;

}  // namespace

std::string ClockText::format(double ms) {
    // Written as a negation so that NaN lands here too; infinity also shows as zeros.
    if (!(ms > 0) || !std::isfinite(ms)) return format(0, 0, 0);
    // 3725000 leaves 125000 within the hour, which gives 01:02:05.
    const double inHour = std::fmod(ms, HOUR);
    // Past this many hours the count stops growing rather than overflowing.
    constexpr double MOST_HOURS = 1e15;
    return format(static_cast<int64_t>(std::min(ms / HOUR, MOST_HOURS)),
                  static_cast<int64_t>(inHour / MINUTE),
                  static_cast<int64_t>(std::fmod(inHour, MINUTE) / SECOND));
}

std::string ClockText::format(int64_t hours, int64_t minutes, int64_t seconds) {
    // Three numbers of up to 20 characters, two colons and the terminator need 63 bytes.
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                                     static_cast<long long>(minutes), static_cast<long long>(seconds));
    return std::string(text, static_cast<size_t>(length));
}

}  // namespace game
