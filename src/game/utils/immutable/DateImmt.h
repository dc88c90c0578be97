#pragma once

#include "platform/core/Value.h"

namespace game {

// An immutable moment, in milliseconds since 1970-01-01 00:00 UTC.
class DateImmt {
public:
    explicit DateImmt(double time) : _time(time) {}

    double time() const { return _time; }
    // A new date value at this moment.
    platform::core::Value date() const;
    DateImmt appendMS(double ms) const { return DateImmt(_time + ms); }

private:
    double _time;
};

}  // namespace game
