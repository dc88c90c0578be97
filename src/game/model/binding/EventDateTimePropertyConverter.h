#pragma once

#include "game/model/binding/TimePropertyConverter.h"

namespace game {

// The time left of a game event: from four days on days, hours and minutes («05:03:12»
// for 5 days 3 h 12 min), below that hours, minutes and seconds («95:59:59»). A negative
// time shows as zero.
class EventDateTimePropertyConverter : public TimePropertyConverter {
public:
    explicit EventDateTimePropertyConverter(Formatter formatter = {},
                                            std::shared_ptr<const PropertyConverter> converter = {});

protected:
    std::string format(double ms) const override;
};

}  // namespace game
