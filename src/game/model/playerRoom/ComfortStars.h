#pragma once

#include <cstdint>
#include <vector>

namespace game {

class DecorController;

// The apartment's comfort as its five stars show it: the star being filled (from 1) and
// how far (0 to 1). The stars below it are full, those above it empty.
//
// A comfort beyond the last configured bound fills the last level's star whole, and a
// level whose bound is no higher than the one below it is full as soon as it is reached:
// the fill never divides by zero and the star never names a level that is not configured.
struct ComfortStars {
    static constexpr int32_t STAR_COUNT = 5;

    int32_t level = 1;
    double fill = 0;

    // The stars of `comfort` over the levels' bounds, in their order.
    static ComfortStars of(int64_t comfort, const std::vector<int32_t>& bounds);
    // The stars of the apartment now.
    static ComfortStars of(const DecorController& decor);
};

}  // namespace game
