#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace game {

// A profile value and a change to it, summed in 64 bits and held within [`lowest`,
// `highest`]: a sum past the 32 bits of the record's column would otherwise come back
// wrapped round (a claim of 2147483647 soft showing a large negative balance). A sum that
// is cut says so in the log, naming the value (`what`).
int32_t profileSum(int32_t value, int64_t delta, std::string_view what,
                   int32_t highest = std::numeric_limits<int32_t>::max(),
                   int32_t lowest = std::numeric_limits<int32_t>::min());

}  // namespace game
