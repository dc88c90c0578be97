#pragma once

#include <cstdint>

namespace game {

// Durations and counts that the game keeps as whole numbers.
class DurationUnits {
public:
    // `amount` units (AssetValues' milliseconds per unit) in whole milliseconds, cut
    // toward zero; not-a-number gives 0, and a value past the range its nearest end.
    static int64_t wholeMilliseconds(double amount, double msPerUnit);
    // A number cut toward zero to a whole count; not-a-number gives 0.
    static int64_t whole(double amount);
};

}  // namespace game
