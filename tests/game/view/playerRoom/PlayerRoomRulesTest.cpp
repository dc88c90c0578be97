/*
 * Checks the room's arithmetic and naming rules through static functions, with plain numbers and
 * strings in place of a stage, a clock or a fixture. The cases sit on and beside the limits where
 * a result changes, so moving a limit by one step shows up here. Functions that may refuse their
 * input return an empty result, which the tests check before reading any field.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/view/playerRoom/CoffeeMediator.h"
#include "game/view/playerRoom/PlayerRoomScreenView.h"
#include "game/view/playerRoom/StarsPanelMediator.h"
#include "game/view/playerRoom/decor/DecorClockMediator.h"
#include "game/view/playerRoom/decor/DecorMediator.h"
#include "game/view/playerRoom/decor/DecorPlacement.h"
#include "game/view/playerRoom/decor/DecorView.h"

using namespace game;

namespace {

// Times in these tests are in milliseconds, so HOUR is 3,600,000.
constexpr double MINUTE = 60000;
constexpr double HOUR = 60 * MINUTE;

}  // namespace

// The cup after a time since its last use, with a full cup of 100 over an hour.
TEST(PlayerRoomRules, TheCoffeeCupFillsWithTheTimeSinceItsLastUse) {
    struct Case {
        const char* what;
        double elapsed;
        int32_t energy;
        int stage;
    };
    // Energy and stage are rounded down separately. A sixth of the hour is 600,000 ms: 100 / 6
    // gives 16 and the first stage. One millisecond less still gives 16, but stage 0. Elapsed time
    // is held between nothing and the full hour.
    const Case cases[] = {
        {"never used", 1.8e12, 100, 6},
        {"half the time", HOUR / 2, 50, 3},
        {"the whole time", HOUR, 100, 6},
        {"exactly a sixth", HOUR / 6, 16, 1},
        {"just below a sixth", HOUR / 6 - 1, 16, 0},
        {"just used", 0, 0, 0},
        {"a last use in the future", -HOUR, 0, 0},
    };
    for (const Case& c : cases) {
        const auto cup = CoffeeMediator::cupAfter(c.elapsed, 100, HOUR);
        EXPECT_EQ(cup.energy, c.energy) << c.what;
        EXPECT_EQ(cup.stage, c.stage) << c.what;
    }
    EXPECT_EQ(CoffeeMediator::cupAfter(10, 100, 0).stage, 6) << "a cup without a fill time is full";
    // All three counts fit a tenth of the energy, rounded down, plus one: 50 gives 5 + 1, and 9
    // gives 0 + 1.
    EXPECT_EQ(CoffeeMediator::pickupsFor(50), 6u);
    EXPECT_EQ(CoffeeMediator::pickupsFor(100), 11u);
    EXPECT_EQ(CoffeeMediator::pickupsFor(9), 1u);
}

TEST(PlayerRoomRules, TheUpgradeClockCountsHoursPastADayAndStopsAtZero) {
    EXPECT_EQ(DecorClockMediator::timeText(90 * MINUTE), "01:30:00");
    EXPECT_EQ(DecorClockMediator::timeText(25 * HOUR), "25:00:00");
    EXPECT_EQ(DecorClockMediator::timeText(-5000), "00:00:00");
    // 61.5 seconds show as 61: the part of a second is dropped, not rounded.
    EXPECT_EQ(DecorClockMediator::timeText(61500), "00:01:01");
}

TEST(PlayerRoomRules, TheUpgradeClockKeepsClearOfBothScreenEdges) {
    EXPECT_EQ(DecorMediator::clockX(20, 1334), 50);
    EXPECT_EQ(DecorMediator::clockX(50, 1334), 50);
    EXPECT_EQ(DecorMediator::clockX(600, 1334), 600);
    // 1064 + 220 = 1284 = 1334 - 50, so the limit itself already counts as too far right. The
    // clock then goes to 1054, ten units left of that limit.
    EXPECT_EQ(DecorMediator::clockX(1064, 1334), 1054) << "x + 220 reaches the width - 50";
    EXPECT_EQ(DecorMediator::clockX(1300, 1334), 1054);
}

// Only a name of letters, digits and "_" forms a skin address: a configured name never
// steers the path outside the skins' folder.
TEST(PlayerRoomRules, ASkinAddressIsFormedOnlyFromASafePieceName) {
    EXPECT_EQ(DecorView::skinSource("armchair", 3), "decor/decor_skins/decor_item_armchair3.zip");
    EXPECT_EQ(DecorView::skinSource("coffee_table", 0), "decor/decor_skins/decor_item_coffee_table0.zip");
    // The last name is made of letters, yet is refused as well: letters outside the Latin alphabet
    // do not count.
    for (const char* unsafe :
         {"", "../armchair", "arm/chair", "arm chair", "armchair.zip", "app:x", "кресло"})
        EXPECT_FALSE(DecorView::skinSource(unsafe, 1)) << unsafe;
}

TEST(PlayerRoomRules, TheTutorialTapsTheArmchairAndTheCurtainsInTheirAreas) {
    const auto armchair = DecorPlacement::tutorArea("armchair", 750);
    ASSERT_TRUE(armchair);
    EXPECT_EQ(armchair->top, 460);
    EXPECT_EQ(armchair->right, 410);
    EXPECT_EQ(armchair->bottom, 750);
    const auto curtains = DecorPlacement::tutorArea("curtains", 750);
    ASSERT_TRUE(curtains);
    EXPECT_EQ(curtains->left, 400);
    EXPECT_EQ(curtains->bottom, 550);
    // A piece without a tutorial area gives an empty result, not an area of zero size.
    EXPECT_FALSE(DecorPlacement::tutorArea("sofa", 750));
}

TEST(PlayerRoomRules, TheRoomStartsBelowTheTopBarsBackground) {
    EXPECT_FLOAT_EQ(PlayerRoomScreenView::contentTop(100, 1.5f), 150);
    // The bar takes 100 × 1.5 = 150 of the 1125, and the content is squeezed into the remaining
    // 975, a scale of about 0.87. A height of 0 would mean dividing by zero, so it gives 1.
    EXPECT_FLOAT_EQ(PlayerRoomScreenView::contentScaleY(100, 1.5f, 1125), (1125.0f - 150) / 1125);
    EXPECT_FLOAT_EQ(PlayerRoomScreenView::contentScaleY(100, 1, 0), 1) << "no view port, no scale";
}

TEST(PlayerRoomRules, TheStarsSit20LowerOnlyOnScreensWiderThan16To10) {
    // 110 × 2 = 220, and the wider screen adds 20. A ratio of exactly 1.6 adds nothing.
    EXPECT_FLOAT_EQ(StarsPanelMediator::panelY(110, 2, 1.61), 240);
    EXPECT_FLOAT_EQ(StarsPanelMediator::panelY(110, 2, 1.6), 220);
}
