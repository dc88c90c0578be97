/*
 * Shows a countdown as three numbers whose units depend on its length; the formatter is not told
 * which units it gets.
 */
#include "game/model/binding/EventDateTimePropertyConverter.h"

#include <cmath>

#include "game/model/text/Formatter.h"

namespace game {

namespace {

constexpr double DAY = 86400000;
constexpr double HOUR = 3600000;
constexpr double MINUTE = 60000;

}  // namespace

EventDateTimePropertyConverter::EventDateTimePropertyConverter(
    Formatter formatter, std::shared_ptr<const PropertyConverter> converter)
    : TimePropertyConverter(
          formatter ? std::move(formatter)
                    : [](int64_t a, int64_t b,
                         int64_t c) { return game::Formatter::format("%2:0d:%2:0d:%2:0d", a, b, c); },
          std::move(converter), true) {}

std::string EventDateTimePropertyConverter::format(double ms) const {
    // A non-finite time counts as zero days and goes on to split, which makes zeros of it.
    const double days = std::isfinite(ms) ? std::trunc(ms / DAY) : 0;
    // 443520000 ms is 5 whole days; the 11520000 left give 3 hours, then 12 minutes. 345599000 ms
    // is still 3 whole days, so split makes it 95, 59, 59.
    if (days > 3) {
        double rest = ms - days * DAY;
        const double hours = std::trunc(rest / HOUR);
        rest -= hours * HOUR;
        const double minutes = std::trunc(rest / MINUTE);
        return formatter()(static_cast<int64_t>(days), static_cast<int64_t>(hours),
                           static_cast<int64_t>(minutes));
    }
    const Parts parts = split(ms);
    return formatter()(parts.hours, parts.minutes, parts.seconds);
}

}  // namespace game
