#pragma once

#include "game/model/binding/TimePropertyConverter.h"

namespace game {

// Milliseconds as minutes and seconds, «01:05», for the room clock; the hours are dropped
// (5 400 000 ms shows "30:00"). Its formatter gets hours, minutes and seconds.
class RoomDatePropertyConverter : public TimePropertyConverter {
public:
    explicit RoomDatePropertyConverter(Formatter formatter = {},
                                       std::shared_ptr<const PropertyConverter> converter = {});

protected:
    std::string format(double ms) const override;
};

}  // namespace game
