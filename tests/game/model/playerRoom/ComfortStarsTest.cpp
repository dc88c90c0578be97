#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/model/playerRoom/ComfortStars.h"

using game::ComfortStars;

namespace {

const std::vector<int32_t> BOUNDS = {10, 25, 40, 55, 70};

struct Case {
    const char* what;
    int64_t comfort;
    std::vector<int32_t> bounds;
    int32_t level;
    double fill;
};

}  // namespace

// The star being filled and how far, at the levels' edges; past the last bound and over
// two equal bounds the fill stays within 0 and 1 and the level among those configured.
TEST(ComfortStars, TheStarBeingFilledAndItsFillAtTheLevelsEdges) {
    const Case cases[] = {
        {"no comfort", 0, BOUNDS, 1, 0.0},
        {"at the second bound", 25, BOUNDS, 2, 1.0},
        {"one past the second bound", 26, BOUNDS, 3, 1.0 / 15},
        {"at the last bound", 70, BOUNDS, 5, 1.0},
        {"past the last bound", 90, BOUNDS, 5, 1.0},
        {"two equal bounds", 25, {10, 25, 25, 40}, 2, 1.0},
        {"just past two equal bounds", 26, {10, 25, 25, 40}, 4, 1.0 / 15},
        {"a first bound of 0", 0, {0, 10}, 1, 1.0},
        {"no levels", 5, {}, 1, 0.0},
    };
    for (const Case& c : cases) {
        const ComfortStars stars = ComfortStars::of(c.comfort, c.bounds);
        EXPECT_EQ(stars.level, c.level) << c.what;
        EXPECT_DOUBLE_EQ(stars.fill, c.fill) << c.what;
    }
}
