/*
 * Checks three rules of the room view on plain numbers, with no room built: what a run of missed
 * taps costs, how the remaining time reads, and the shape of the curve a removed item flies along.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/view/room/effects/MissClickPenalty.h"
#include "game/view/room/effects/RoomItemRemoveEffectMediator.h"
#include "game/view/room/panels/RoomTopMenuMediator.h"

using namespace game;

namespace {

struct MissCase {
    const char* name;
    // Seconds of each tap; a negative one is a hit at that time.
    std::vector<double> taps;
    // The seconds lost at each tap, 0 for none.
    std::vector<int> lost;
};

}  // namespace

// The miss rule with a window of 3 s, 3 misses to a penalty and the penalties 5, 10, 15.
TEST(MissClickPenalty, TooManyMissesWithinTheWindowCostTheNextPenalty) {
    const std::vector<MissCase> cases = {
        {"three within the window", {100, 101, 102}, {0, 0, 5}},
        {"later penalties",
         {100, 100.5, 101, 101.5, 102, 102.5, 103, 103.5, 104, 104.5, 105, 105.5},
         {0, 0, 5, 0, 0, 10, 0, 0, 15, 0, 0, 15}},
        {"the third after the window", {100, 101, 104}, {0, 0, 0}},
        {"a hit clears the count", {100, -100.5, 101, 102, 102.5}, {0, 0, 0, 0, 5}},
        {"from the clock's start", {0, 1, 2}, {0, 0, 5}},
    };
    // A new rule per case starts again at the penalty of 5. In the third case the tap at 104 is 4
    // s after the first, so just two misses share the window; in the fourth the hit at 100.5
    // clears the miss at 100, and the next three cost 5.
    for (const MissCase& c : cases) {
        MissClickPenalty rule(3, 3, {5, 10, 15});
        std::vector<int> lost;
        for (const double tap : c.taps) {
            if (tap < 0) {
                rule.hit();
                lost.push_back(0);
                continue;
            }
            lost.push_back(rule.miss(static_cast<int64_t>(tap * 1000)).value_or(0));
        }
        EXPECT_EQ(lost, c.lost) << c.name;
    }
}

TEST(RoomTopMenu, TheClockShowsMinutesAndSecondsAndNeverBelowZero) {
    // 3725 s is 1 h, 2 min and 5 s; the hour is not carried into the minutes.
    EXPECT_EQ(RoomTopMenuMediator::clockText(3725000), "02:05") << "whole hours are dropped";
    EXPECT_EQ(RoomTopMenuMediator::clockText(65000), "01:05");
    EXPECT_EQ(RoomTopMenuMediator::clockText(-1000), "00:00") << "an overrun";
}

TEST(RoomItemRemoveEffect, TheFlightCurveDipsFirstAndEndsAtOne) {
    EXPECT_DOUBLE_EQ(RoomItemRemoveEffectMediator::curved(0), 0);
    EXPECT_DOUBLE_EQ(RoomItemRemoveEffectMediator::curved(1), 1);
    EXPECT_LT(RoomItemRemoveEffectMediator::curved(0.5), 0);
}
