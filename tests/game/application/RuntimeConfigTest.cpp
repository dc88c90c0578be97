/*
 * Checks that a context configured with a run's clock and loop hands out those very objects, and
 * that two runs started at the same virtual time draw equal random numbers. Destroying the context
 * must also remove the clock mapping.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/application/RuntimeConfig.h"
#include "game/utils/extensions/ApplicationMVCSBundle.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/mvc/Context.h"
#include "platform/runtime/EventLoop.h"

using namespace platform;

namespace {

// The start-up context of a run, as the executable builds it.
struct GameRun {
    // Members are built in this order and destroyed in reverse: the loop takes the clock, and the
    // context, which is configured with both, goes first.
    core::VirtualClock clock;
    runtime::EventLoop loop{clock};
    mvc::Context context;
    GameRun() {
        context.install<game::ApplicationMVCSBundle>();
        context.configure(std::make_shared<game::RuntimeConfig>(clock, loop));
        context.initialize();
    }
};

}  // namespace

TEST(RuntimeConfig, MapsTheRunsClockLoopAndARepeatableRandomSource) {
    GameRun first;
    GameRun second;
    mvc::Injector& in = first.context.injector();
    EXPECT_EQ(in.getInstance<core::Clock>().get(), &first.clock);
    EXPECT_EQ(in.getInstance<runtime::EventLoop>().get(), &first.loop);
    // Same virtual start time, same sequence: a headless run repeats exactly.
    const auto a = in.getInstance<core::Random>();
    const auto b = second.context.injector().getInstance<core::Random>();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a->range(0, 1000000), b->range(0, 1000000));
    first.context.destroy();
    EXPECT_FALSE(in.hasMapping<core::Clock>());
}
