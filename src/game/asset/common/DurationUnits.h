#pragma once

#include <cstdint>

namespace game {

// The units in which project files give durations, and their conversion to the
// milliseconds that the game's clocks count in. Each record says which unit a key has.
class DurationUnits {
public:
    static constexpr double MS_PER_SECOND = 1000;
    static constexpr double MS_PER_MINUTE = 60 * MS_PER_SECOND;
    static constexpr double MS_PER_HOUR = 60 * MS_PER_MINUTE;

    // `amount` units in whole milliseconds, cut toward zero; a value that is not a
    // number gives 0, and one past the range of the result its nearest end.
    static int64_t wholeMilliseconds(double amount, double msPerUnit);
    // A number cut toward zero to a whole count; not-a-number gives 0.
    static int64_t whole(double amount);
};

}  // namespace game
