/*
 * Adds a signed change to a 32-bit value and returns the sum, or the nearer bound with a warning.
 */
#include "game/model/profile/ProfileSum.h"

#include <string>

#include "platform/core/Log.h"

namespace game {

int32_t profileSum(int32_t value, int64_t delta, std::string_view what, int32_t highest, int32_t lowest) {
    // Widened before adding: 2147483647 + 1 becomes 2147483648, is found above the default
    // highest, and returns 2147483647.
    const int64_t sum = static_cast<int64_t>(value) + delta;
    if (sum >= lowest && sum <= highest) return static_cast<int32_t>(sum);
    const int32_t held = sum > highest ? highest : lowest;
    platform::core::Log::warning("profile: " + std::string(what) + " " + std::to_string(value) + " + " +
                                 std::to_string(delta) + " is beyond its range; it is held at " +
                                 std::to_string(held));
    return held;
}

}  // namespace game
