/*
 * Lists the whole range up front and takes one entry out at each draw, so length() falls by one
 * until it is 0. A from above to gives an empty range.
 */
#include "game/view/utils/RandomRange.h"

#include <cmath>

#include "platform/core/Random.h"

namespace game {

RandomRange::RandomRange(platform::core::Random& random, int to, int from) : _random(random) {
    for (int n = from; n <= to; ++n) _left.push_back(n);
}

int RandomRange::next() {
    if (_left.empty()) return 0;
    // Stays inside the list as long as the random value is below 1: 0.99 with 5 entries gives
    // index 4.
    const auto index = static_cast<size_t>(std::floor(_random.next() * static_cast<double>(_left.size())));
    const int value = _left[index];
    _left.erase(_left.begin() + static_cast<std::ptrdiff_t>(index));
    return value;
}

}  // namespace game
