/*
 * Tests quest id comparison, the two random number helpers and point distance. The random tests
 * seed their own generator, which keeps the draws repeatable, and judge the helpers by which
 * values turn up and how often.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/utils/NewMath.h"

using game::NewMath;
using game::PointImt;
using platform::core::Random;

namespace {

TEST(NewMath, CompareQuestsIdByNumbers) {
    struct Case {
        const char* id1;
        const char* id2;
        const char* separator;
        int result;
    };
    // An id splits at the separator into two numbers compared in turn, and one without the
    // separator gets 1 as its first number: "quest_12" equals "1.12". Letters around the digits do
    // not count, so "a" and "b" tie.
    const Case cases[] = {
        {"1.2", "1.10", ".", -1},                             // numbers, not text
        {"1.10", "1.2", ".", 1},      {"2", "1.5", ".", -1},  // (1, 2) against (1, 5)
        {"a", "b", ".", 0},           {"case_2.quest_5", "2.5", ".", 0},
        {"quest_12", "1.12", ".", 0}, {"3.1", "2.9", ".", 1},
        {"1.2.3", "1.2", ".", 0},                               // the rest "2.3" reads as 2
        {".5", "0.5", ".", 0},                                  // an empty digit run is 0
        {"2_7", "2_10", "_", -1},     {"2_7", "2.10", "_", 1},  // "2.10" has no "_": (1, 210)
    };
    for (const auto& c : cases)
        EXPECT_EQ(NewMath::compareQuestsId(c.id1, c.id2, c.separator), c.result) << c.id1 << " vs " << c.id2;
}

TEST(NewMath, RandomStaysInItsBoundsAndCutsTowardZero) {
    Random random(11);
    EXPECT_EQ(NewMath::random(random, 3, 3), 3);
    EXPECT_EQ(NewMath::random(random, 0, 0), 0);
    std::map<int, int> swapped, spanning;
    for (int i = 0; i < 20000; ++i) {
        // Reversed bounds are accepted: 5 and 1 still give 1 to 5.
        ++swapped[NewMath::random(random, 5, 1)];
        ++spanning[NewMath::random(random, -2, 2)];
        const int32_t any = NewMath::random(random);
        EXPECT_GE(any, 0);
    }
    EXPECT_EQ(swapped.size(), 5u);
    EXPECT_EQ(swapped.begin()->first, 1);
    EXPECT_EQ(swapped.rbegin()->first, 5);
    // -2 + r * 5 cut toward zero: -2 only for r = 0, and 0 covers (-1, 1).
    EXPECT_EQ(spanning.count(-2), 0u);
    // Zero covers two of the five units of range and 1 only one, so about 8000 draws stand against
    // 4000. The factor 3/2 leaves room for chance.
    EXPECT_GT(spanning[0], spanning[1] * 3 / 2);
    EXPECT_GT(spanning[0], spanning[-1] * 3 / 2);
}

TEST(NewMath, RandRangeGivesWholeNumbersWithBothBoundsIncluded) {
    Random random(3);
    std::map<double, int> seen;
    for (int i = 0; i < 2000; ++i) ++seen[NewMath::randRange(random, 1, 6)];
    // A fractional result would add a key of its own, so six keys also show that the numbers are
    // whole.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 6);
}

TEST(NewMath, DistanceBetweenPoints) {
    // The differences are 3 and 4, hence 5.
    EXPECT_DOUBLE_EQ(NewMath::getLen2Points(PointImt(1, 1), PointImt(4, 5)), 5);
    EXPECT_DOUBLE_EQ(NewMath::getLen2Points(PointImt(), PointImt()), 0);
}

}  // namespace
