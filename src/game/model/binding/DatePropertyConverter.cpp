/*
 * Splits the time and hands the three parts to the formatter, which is ClockText's unless the
 * caller gives its own.
 */
#include "game/model/binding/DatePropertyConverter.h"

#include "game/model/text/ClockText.h"

namespace game {

// The closing true raises a negative input to zero before the inner converter sees it.
DatePropertyConverter::DatePropertyConverter(Formatter formatter,
                                             std::shared_ptr<const PropertyConverter> converter)
    : TimePropertyConverter(
          formatter ? std::move(formatter)
                    : [](int64_t h, int64_t m, int64_t s) { return ClockText::format(h, m, s); },
          std::move(converter), true) {}

std::string DatePropertyConverter::format(double ms) const {
    const Parts parts = split(ms);
    return formatter()(parts.hours, parts.minutes, parts.seconds);
}

}  // namespace game
