/*
 * Turns floating-point amounts into 64-bit whole numbers: 1.5 units of 1000 ms give 1500, and a
 * count of -2.7 gives -2.
 */
#include "game/asset/common/DurationUnits.h"

#include <cmath>
#include <limits>

namespace game {

int64_t DurationUnits::whole(double amount) {
    // Not-a-number compares false with both limits below, so it must be caught before the cast.
    if (std::isnan(amount)) return 0;
    constexpr double LIMIT = 9.2e18;  // below 2^63, so the cast is always defined
    if (amount >= LIMIT) return std::numeric_limits<int64_t>::max();
    if (amount <= -LIMIT) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::trunc(amount));
}

int64_t DurationUnits::wholeMilliseconds(double amount, double msPerUnit) {
    return whole(amount * msPerUnit);
}

}  // namespace game
