/*
 * Shows the minutes and seconds of a time; split still yields the hours, which the default
 * formatter ignores and a caller's own may use.
 */
#include "game/model/binding/RoomDatePropertyConverter.h"

#include "game/model/text/Formatter.h"

namespace game {

// The closing false lets a negative time through to the inner converter and the formatter.
RoomDatePropertyConverter::RoomDatePropertyConverter(Formatter formatter,
                                                     std::shared_ptr<const PropertyConverter> converter)
    : TimePropertyConverter(
          formatter
              ? std::move(formatter)
              : [](int64_t, int64_t m, int64_t s) { return game::Formatter::format("%2:0d:%2:0d", m, s); },
          std::move(converter), false) {}

std::string RoomDatePropertyConverter::format(double ms) const {
    const Parts parts = split(ms);
    return formatter()(parts.hours, parts.minutes, parts.seconds);
}

}  // namespace game
