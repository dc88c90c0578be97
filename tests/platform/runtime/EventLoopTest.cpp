/*
 * Checks the event loop's phases, timers, deferred calls and hooks on a virtual clock, so no test
 * waits for real time. A turn runs what is due at the clock's present time. The tests move the
 * clock themselves between turns, or leave that to run, which steps it by one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/runtime/EventLoop.h"

using namespace platform;

namespace {

struct LoopFixture : ::testing::Test {
    core::VirtualClock clock;
    runtime::EventLoop loop{clock};

    // Turns first and then advances, frame by frame, with one more turn at the end so that timers
    // due by the last step still run.
    void runFor(double ms) {
        const double end = clock.monotonicMs() + ms;
        while (clock.monotonicMs() < end) {
            loop.turn();
            clock.advance(runtime::EventLoop::FRAME_MS);
        }
        loop.turn();
    }
};

}  // namespace

TEST_F(LoopFixture, TurnRunsPhasesInOrder) {
    std::vector<std::string> order;
    loop.addInputSource([&] { order.push_back("input"); });
    loop.setTimeout([&] { order.push_back("timer"); }, 0);
    loop.callLater([&] { order.push_back("later"); });
    loop.addPoller([&] { order.push_back("poll"); });
    loop.setFrameCallback([&](double) { order.push_back("frame"); });
    loop.turn();
    EXPECT_EQ(order, (std::vector<std::string>{"input", "timer", "later", "poll", "frame"}));
}

TEST_F(LoopFixture, TimersFireInDueOrderAndRepeatTheirCount) {
    std::vector<int> fired;
    loop.setTimeout([&] { fired.push_back(2); }, 200);
    loop.setTimeout([&] { fired.push_back(1); }, 100);
    loop.setInterval([&] { fired.push_back(0); }, 30, 3);
    runFor(250);
    // The three interval calls fall due at about 30, 60 and 90 ms, before the timers at 100 and
    // 200, though those were added first.
    EXPECT_EQ(fired, (std::vector<int>{0, 0, 0, 1, 2}));
    // A negative delay means that no timer is left.
    EXPECT_LT(loop.nextTimerDelay(), 0);
}

TEST_F(LoopFixture, CancelInsideCallbacksAndEndlessIntervals) {
    int ticks = 0;
    runtime::EventLoop::Handle other = 0;
    runtime::EventLoop::Handle endless = loop.setInterval([&] { ++ticks; }, 10);
    // Captures other by reference, as its handle exists only after the next line. Both are due at
    // 50, and the one added first cancels the second.
    loop.setTimeout([&] { loop.cancel(other); }, 50);
    other = loop.setTimeout([&] { ADD_FAILURE() << "cancelled timer ran"; }, 50);
    runFor(100);
    EXPECT_GE(ticks, 6);  // at most one call a turn: a late timer does not fire in bursts
    EXPECT_TRUE(loop.isPending(endless));
    loop.cancel(endless);
    const int before = ticks;
    runFor(50);
    EXPECT_EQ(ticks, before);
}

TEST_F(LoopFixture, ZeroDelayWorkAddedDuringATurnWaitsForTheNext) {
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        loop.callLater(again);
        loop.setTimeout([&] { ++runs; }, 0);
    };
    loop.callLater(again);
    loop.turn();
    // The first turn runs the deferred call alone. The second runs the timer and the deferred call
    // it left behind, which makes 1 + 2 = 3.
    EXPECT_EQ(runs, 1);
    loop.turn();
    EXPECT_EQ(runs, 3);
}

TEST_F(LoopFixture, HooksCanRemoveThemselves) {
    int polls = 0;
    runtime::EventLoop::Handle hook = 0;
    // The hook takes itself out while the loop is calling it.
    hook = loop.addPoller([&] {
        ++polls;
        loop.removeHook(hook);
    });
    loop.turn();
    loop.turn();
    EXPECT_EQ(polls, 1);
}

TEST_F(LoopFixture, RunAdvancesTheVirtualClockOneFrameStepPerTurn) {
    std::vector<double> passed;
    loop.setFrameCallback([&](double ms) { passed.push_back(ms); });
    loop.run(4);
    ASSERT_EQ(passed.size(), 4u);
    EXPECT_NEAR(passed[3], runtime::EventLoop::FRAME_MS, 1e-9);
    // Four turns but three steps: the clock moves between turns, not before the first.
    EXPECT_NEAR(clock.monotonicMs(), 3 * runtime::EventLoop::FRAME_MS, 1e-9);
    loop.setTimeout([&] { loop.quit(); }, 0);
    loop.run();
    EXPECT_TRUE(loop.quitRequested());
}
