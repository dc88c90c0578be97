/*
 * Tests how a player's energy is capped, spent, refilled and recovered over time. Most tests
 * configure the maximum, the growth per level and the recovery period, optionally store an earlier
 * profile, and only then start the game; buffs are added after ready(). Time moves in two ways:
 * frame() lets the running period complete, while advancing the clock alone imitates time away.
 * Results are read from the health value, the stored timer start and the recorded cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnergyFixture.h"

using namespace game;
using namespace profiletest;
using platform::core::Value;

namespace {

struct EnergyTest : EnergyFixture {};

}  // namespace

// Each level after the first adds 10: level 5 gives 100 + 4 * 10 = 140. Level 50 would give 590
// and is held at 480. The 10 percent buff is applied after that cap, so 528 is allowed.
TEST_F(EnergyTest, TheMaximumGrowsByLevelUpToTheCapAndBuffsRaiseItPastTheCap) {
    configure(100, 10, 200);
    start();
    ready();
    for (const auto& [level, expected] : std::vector<std::pair<int, int>>{{1, 100}, {5, 140}, {50, 480}}) {
        setLevel(level);
        EXPECT_EQ(health()->healthMax(), expected) << "level " << level;
    }
    buffs()->addNewBuff("max_10");
    EXPECT_EQ(health()->healthMax(), 528);
}

// 105 * 1.15 is 120.75, and the fraction is dropped rather than rounded.
TEST_F(EnergyTest, ABaseOf105WithFifteenPercentIsCutTo120) {
    configure(100, 5, 200);
    start();
    ready();
    setLevel(2);
    buffs()->addNewBuff("max_15");
    EXPECT_EQ(health()->healthMax(), 120);
}

// 9990 + 20 is held at 9999, far above the maximum of 100, so plain additions may pass the
// maximum. The flask stops at it: 98 + 5 becomes 100, while 120 stays as it is.
TEST_F(EnergyTest, AdditionsStopAtTheCeilingAndTheFlaskNeverLowersAnEnergyAboveTheMaximum) {
    configure(100, 10, 200);
    start();
    health()->setHealth(9990);
    health()->append(20);
    EXPECT_EQ(health()->health(), 9999);
    for (const auto& [from, expected] : std::vector<std::pair<int, int>>{{98, 100}, {120, 120}, {50, 55}}) {
        health()->setHealth(from);
        health()->appedToMaxFlask(5);
        EXPECT_EQ(health()->health(), expected) << "from " << from;
    }
}

// Writing 50 over 50 is still sent and announced, and the old and new pair comes before the
// property change each time.
TEST_F(EnergyTest, EveryWriteSendsTheOldAndNewEnergyAndAnnouncesIt) {
    configure(100, 10, 200);
    start();
    std::vector<std::string> said;
    listening.push_back(in.getInstance<NtfUserProfileHealthChanged>()->add(
        [&](int from, int to) { said.push_back(std::to_string(from) + "->" + std::to_string(to)); }));
    listening.push_back(health()->propertyChangedSignal().add(
        [&](INotifyPropertyChanged*, const std::string& name, const Value& value) {
            said.push_back(name + "=" + value.toText());
        }));
    health()->spendHealth(10);
    health()->setHealth(50);
    health()->spendHealth(70);  // not refused here
    EXPECT_EQ(said, (std::vector<std::string>{"60->50", "health=50", "50->50", "health=50", "50->-20",
                                              "health=-20"}));
}

// At level 2 the maximum is 110, so 90 is lifted to it; 500 is already above the next maximum and
// stays.
TEST_F(EnergyTest, ALevelRiseRefillsToTheNewMaximumOnlyWhenBelowIt) {
    configure(100, 10, 200);
    start();
    health()->setHealth(90);
    level()->appendLevel();
    EXPECT_EQ(health()->health(), 110);
    health()->setHealth(500);
    level()->appendLevel();
    EXPECT_EQ(health()->health(), 500);
}

TEST_F(EnergyTest, AFreshPlayerGetsAPointAfterOnePeriodInsideItsCases) {
    configure(80, 5, 180);
    start();
    EXPECT_EQ(health()->health(), 60);
    EXPECT_TRUE(recovery()->active().triggerValue());
    ASSERT_NE(pendingPeriod(), nullptr);
    EXPECT_EQ(profileRecord()->healthTimerStartTime(), now());
    // Drops the cases recorded at the start, so that only those of the completed period are left.
    clearCases();
    for (int i = 0; i < 179; ++i) frame(1000);
    EXPECT_EQ(health()->health(), 60);
    EXPECT_EQ(health()->remainingTime(), 1000);
    // 179 s have passed, so this frame crosses the end of the 180 s period by one millisecond.
    frame(1001);
    EXPECT_EQ(health()->health(), 61);
    const auto cases = pendingCases();
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_EQ(cases[0], "timer_append_health: profile me health=61; profile me health_timer_start=0");
    // The next period starts at once, at the completion.
    EXPECT_EQ(cases[1], "timer_start_changed: profile me health_timer_start=" + Value(now()).toText());
}

TEST_F(EnergyTest, TimeAwayGivesWholePeriodsRoundedHalfUp) {
    configure(480, 0, 200);
    start();
    // 299 s is 1.495 periods and gives 1, 300 s is 1.5 and gives 2. 199 s is 0.995 and would round
    // to 1, but less than one full period gives nothing.
    for (const auto& [away, points] : std::vector<std::pair<int, int>>{{299, 1}, {300, 2}, {199, 0}}) {
        health()->setHealth(10);
        clearCases();
        recovery()->onDeactivate();
        // Only the clock moves, without a frame, so the points come from the catch-up on
        // activation and not from the timer.
        clock.advance(away * 1000);
        recovery()->onActivate();
        EXPECT_EQ(health()->health(), 10 + points) << away << " s away";
        EXPECT_EQ(caseTypes(),
                  points ? std::vector<std::string>{"focus_append_health"} : std::vector<std::string>{})
            << away << " s away";
    }
    // Nothing was recorded at deactivation: nothing to catch up.
    health()->setHealth(10);
    clock.advance(1000000);
    recovery()->onActivate();
    EXPECT_EQ(health()->health(), 10);
}

// The buff's power is taken off the period in seconds: 300 - 60 = 240. A period keeps the length
// it started with, so the change shows only in the one that follows.
TEST_F(EnergyTest, ARegenBuffShortensTheNextPeriodsButNotTheRunningOne) {
    configure(480, 0, 300);
    start();
    ready();
    const auto running = pendingPeriod();
    ASSERT_NE(running, nullptr);
    buffs()->addNewBuff("regen_60");
    EXPECT_EQ(running->duration(), 300000);
    EXPECT_EQ(recovery()->periodLength(), 240000);
    for (int i = 0; i < 301; ++i) frame(1000);
    ASSERT_NE(pendingPeriod(), running);
    EXPECT_EQ(pendingPeriod()->duration(), 240000);
    buffs()->removeBuff("regen_60", buffs()->buffs().front()->startTime());
    EXPECT_EQ(recovery()->periodLength(), 300000);
}

// 100 s of the 300 s period are already over, so the point comes after another 200 s and not after
// a full period.
TEST_F(EnergyTest, ARestartResumesThePendingPeriodAtItsStoredStart) {
    configure(480, 0, 300);
    const double stored = now() - 100000;
    storeProfile({{"health", Value(10)}, {"health_timer_start", Value(stored)}});
    start();
    ASSERT_NE(pendingPeriod(), nullptr);
    EXPECT_EQ(pendingPeriod()->startTime().time(), stored);
    for (int i = 0; i < 199; ++i) frame(1000);
    EXPECT_EQ(health()->health(), 10);
    frame(1001);
    EXPECT_EQ(health()->health(), 11);
}

TEST_F(EnergyTest, AColdStartCountsTheTimeAwayOnceAndMovesTheStoredStartPastIt) {
    configure(480, 0, 200);
    // 1050 s away: 5.25 periods, 5 points; the start moves on by 1000 s.
    const double stored = now() - 1050000;
    storeProfile({{"health", Value(10)}, {"health_timer_start", Value(stored)}});
    start();
    EXPECT_EQ(health()->health(), 15);
    EXPECT_EQ(profileRecord()->healthTimerStartTime(), stored + 1000000);
    EXPECT_NE(pendingCases()[0].find("[offline_append_health: profile me health=15; profile me "
                                     "health_timer_start=" +
                                     Value(stored + 1000000).toText() + "]"),
              std::string::npos)
        << pendingCases()[0];
    frame();
    EXPECT_EQ(health()->health(), 15) << "the periods counted are not replayed";
    // The moved start lies 50 s before the launch, so the next point is due 150 s after it.
    for (int i = 0; i < 150; ++i) frame(1000);
    EXPECT_EQ(health()->health(), 16);
}

// 10000 s would be worth 50 points, but 10 are enough to reach 20. With full energy there is no
// period to run, so the stored start becomes 0.
TEST_F(EnergyTest, AColdStartThatReachesTheMaximumClearsTheStoredStart) {
    configure(20, 0, 200);
    storeProfile({{"health", Value(10)}, {"health_timer_start", Value(now() - 10000000)}});
    start();
    EXPECT_EQ(health()->health(), 20);
    EXPECT_EQ(profileRecord()->healthTimerStartTime(), 0);
    EXPECT_FALSE(recovery()->active().triggerValue());
    EXPECT_EQ(pendingPeriod(), nullptr);
}

// Full energy at 100 leaves recovery idle; raising the maximum to 110 puts the same energy below
// it, which must start a period without any energy change.
TEST_F(EnergyTest, AMaximumBuffStartsRecoveryAtOnce) {
    configure(100, 0, 200);
    storeProfile({{"health", Value(100)}});
    start();
    ready();
    EXPECT_FALSE(recovery()->active().triggerValue());
    std::vector<std::string> said;
    listening.push_back(in.getInstance<NtfUserProfileHealthMaxChanged>()->add(
        [&](int from, int to) { said.push_back(std::to_string(from) + "->" + std::to_string(to)); }));
    buffs()->addNewBuff("max_10");
    EXPECT_EQ(said, std::vector<std::string>{"100->110"});
    EXPECT_TRUE(recovery()->active().triggerValue());
    EXPECT_NE(pendingPeriod(), nullptr);
}

// 200 - 1000 leaves a period of -800 s. Each following period is over as soon as it starts, so the
// points run up to the maximum of 480, where the chain ends.
TEST_F(EnergyTest, PeriodsShorterThanNothingFillTheEnergyAtOnceWithoutNesting) {
    configure(480, 0, 200);
    storeProfile({{"health", Value(0)}});
    start();
    ready();
    buffs()->addNewBuff("regen_rush");
    // The running 200 s period still has its length; from its end on the chain runs at once.
    EXPECT_EQ(health()->health(), 0);
    for (int i = 0; i < 201; ++i) frame(1000);
    EXPECT_EQ(health()->health(), 480);
    EXPECT_EQ(profileRecord()->healthTimerStartTime(), 0);
}

// With a period of 0 the time away cannot be divided into periods, so even 5000 s add nothing.
TEST_F(EnergyTest, NoPeriodConfiguredCatchesUpNothing) {
    configure(100, 0, 0);
    storeProfile({{"health", Value(10)}, {"health_timer_start", Value(now() - 5000000)}});
    start();
    EXPECT_EQ(health()->health(), 10);
}
