#include "platform/core/Random.h"

#include <utility>

namespace platform::core {

double Random::next() {
    // 53 random bits give every representable double in [0, 1) its fair share.
    return static_cast<double>(_engine() >> 11) * (1.0 / 9007199254740992.0);
}

int64_t Random::range(int64_t low, int64_t high) {
    if (low > high) std::swap(low, high);
    std::uniform_int_distribution<int64_t> dist(low, high);
    return dist(_engine);
}

}  // namespace platform::core
