#pragma once

#include <cstdint>
#include <string>

namespace game {

// The one way the game shows a duration as a clock: hours, minutes and seconds, each at
// least two digits with leading zeros, joined by colons ("01:02:05"). Hours take as many
// digits as they need ("123:00:00"); seconds are cut, never rounded; a negative time, or
// one that is not a number, shows as 00:00:00.
class ClockText {
public:
    static std::string format(double ms);
    // The three parts as they are, each padded to two digits.
    static std::string format(int64_t hours, int64_t minutes, int64_t seconds);
};

}  // namespace game
