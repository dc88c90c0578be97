#pragma once

#include "game/model/binding/TimePropertyConverter.h"

namespace game {

// Milliseconds as hours, minutes and seconds, «01:02:05»; hours take as many digits as
// they need («123:00:00»). A negative time shows as zero.
class DatePropertyConverter : public TimePropertyConverter {
public:
    explicit DatePropertyConverter(Formatter formatter = {},
                                   std::shared_ptr<const PropertyConverter> converter = {});

protected:
    std::string format(double ms) const override;
};

}  // namespace game
