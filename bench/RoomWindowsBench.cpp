// The room's two windows headless at 1334 x 750, over the demo's data and window packs:
// - enter: a running frame of the pier's enter window over the map (the room's preview,
//   its drop list, the power-up slots and the enter button's animation);
// - result: a running frame of a won pier play's result window (the heroine, the neon
//   wave and the button's animation, the drop row, the points and the rewards).
// Target for each: under 16.7 ms (with a plain full-screen pass timed beside it,
// ScreenReference.h).
#include <benchmark/benchmark.h>

#include <memory>

#include "WindowFrame.h"
#include "game/command/room/RoomFlowFixture.h"
#include "platform/core/Log.h"

namespace {

struct World : roomflowtest::RoomFlowFixture {
    void TestBody() override {}
    void start() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        SetUp();
    }
};

void BM_EnterWindowFrame(benchmark::State& state) {
    World world;
    world.start();
    world.enterLocation(game::LocationType::MAP);
    world.in.getInstance<game::NtfRoomOpenedPowerUps>()->dispatch(
        world.registered(world.harbourRoom("pier")));
    const auto window = world.shown<game::EnterHogWindowView>();
    if (!window || !window->startButton()) {
        state.SkipWithError("the pier's enter window did not open");
    } else {
        timeRunningFrames(state, world, "enter");
    }
    world.windows->closeAllWindows();
    world.frames(1);
    world.TearDown();
}
// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
BENCHMARK(BM_EnterWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RoomCompleteWindowFrame(benchmark::State& state) {
    World world;
    world.start();
    world.enterLocation(game::LocationType::PLAY_ROOM);
    world.windows->addWindow(
        std::make_shared<game::RoomCompleteWindowView>(std::make_shared<game::PlayRoomCompleteParams>(
            world.registered(world.harbourRoom("pier")), true, 10, 1000)));
    const auto window = world.shown<game::RoomCompleteWindowView>();
    if (!window || !window->okButton()) {
        state.SkipWithError("the pier's result window did not open");
    } else {
        timeRunningFrames(state, world, "result");
    }
    world.windows->closeAllWindows();
    world.frames(1);
    world.TearDown();
}
BENCHMARK(BM_RoomCompleteWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
