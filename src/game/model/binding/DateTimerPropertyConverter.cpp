/*
 * Spreads a clock time over timer cells: the time is split, printed as one run of digits, and the
 * form picks the positions to show. A caller's own formatter replaces that whole step, so the form
 * then has no effect on the text.
 */
#include "game/model/binding/DateTimerPropertyConverter.h"

#include "game/model/text/Formatter.h"

namespace game {

// The base is built before _form, so the lambda copies form before the move empties it.
DateTimerPropertyConverter::DateTimerPropertyConverter(std::string form, Formatter formatter,
                                                       std::shared_ptr<const PropertyConverter> converter)
    : TimePropertyConverter(
          formatter ? std::move(formatter)
                    : [form](int64_t h, int64_t m, int64_t s) { return pick(form, h, m, s); },
          std::move(converter), false),
      _form(std::move(form)) {}

// For 12:34:56 the run is 123456: the minute form gives «3  4», and an unknown form falls through
// to all six digits.
std::string DateTimerPropertyConverter::pick(const std::string& form, int64_t h, int64_t m, int64_t s) {
    const std::string digits = game::Formatter::format("%2:0d%2:0d%2:0d", h, m, s);
    // Six digits while the hours stay below 100; past the end a cell stays empty.
    const auto at = [&digits](std::size_t i) {
        return i < digits.size() ? digits.substr(i, 1) : std::string();
    };
    if (form == COLLECTION_TIMER_HOURS) return at(0) + "  " + at(1);
    if (form == COLLECTION_TIMER_MINUTES) return at(2) + "  " + at(3);
    if (form == COLLECTION_TIMER_SECONDS) return at(4) + "  " + at(5);
    if (form == SECONDS) return at(4) + at(5);
    return at(0) + "  " + at(1) + "   " + at(2) + "  " + at(3) + "  " + at(4) + "  " + at(5);
}

std::string DateTimerPropertyConverter::format(double ms) const {
    const Parts parts = split(ms);
    return formatter()(parts.hours, parts.minutes, parts.seconds);
}

}  // namespace game
