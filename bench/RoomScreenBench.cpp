// Frames of the pier's room screen drawn headless at 1334 x 750: the room between its two
// panels with the four entries of its search list, the click marks' layer and the pause
// screen above. The running frame moves the clock and the back (the room's first seconds, while
// it settles into place); the resting frame is one once the room has settled, the clock
// running and the room still, as the player searches it; the paused frame draws the
// greyed, blurred room under the pause panel. Nothing moves while the room is paused, so
// the greyed picture is made once and drawn again; "draw_calls" is a frame's draw calls.
// Each row also reports a plain full-screen pass timed beside its frames (ScreenReference.h).
#include <benchmark/benchmark.h>

#include "ScreenReference.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/view/room/screen/RoomScreenFixture.h"
#include "platform/core/Log.h"
#include "platform/render/HeadlessSurface.h"

namespace {

struct World : roomscreentest::RoomScreenFixture {
    void TestBody() override {}
};

struct Run {
    platform::render::HeadlessSurface surface{1334, 750};
    World world;
    bool ready = false;

    Run() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        world.SetUp();
        world.openPier();
        ready = world.screen && world.started;
    }
    ~Run() { world.TearDown(); }

    void frame() {
        world.play(1.0 / 30);
        world.display.render(surface.painter());
        surface.present();
    }
};

// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
void BM_PierScreenRunningFrame(benchmark::State& state) {
    Run run;
    if (!run.ready) {
        state.SkipWithError("the pier's screen did not open");
        return;
    }
    run.frame();
    ScreenReference reference(run.surface);
    for (auto _ : state) reference.time(state, [&] { run.frame(); });
    state.counters["draw_calls"] = static_cast<double>(reference.frameDrawCalls());
    reference.report(state);
}
BENCHMARK(BM_PierScreenRunningFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PierScreenRestingFrame(benchmark::State& state) {
    Run run;
    if (!run.ready) {
        state.SkipWithError("the pier's screen did not open");
        return;
    }
    // The room settles into place over its first seconds.
    for (int i = 0; i < 150; ++i) run.frame();
    ScreenReference reference(run.surface);
    for (auto _ : state) reference.time(state, [&] { run.frame(); });
    state.counters["draw_calls"] = static_cast<double>(reference.frameDrawCalls());
    reference.report(state);
}
BENCHMARK(BM_PierScreenRestingFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PierScreenPausedFrame(benchmark::State& state) {
    Run run;
    if (!run.ready) {
        state.SkipWithError("the pier's screen did not open");
        return;
    }
    const auto top = run.world.in.getInstance<game::RoomTopMenuView>();
    run.world.click(top->btnPause());
    run.frame();
    const auto filter = run.world.screen->filter();
    if (!filter) {
        state.SkipWithError("the paused room is not greyed");
        return;
    }
    ScreenReference reference(run.surface);
    for (auto _ : state) reference.time(state, [&] { run.frame(); });
    state.counters["draw_calls"] = static_cast<double>(reference.frameDrawCalls());
    reference.report(state);
}
BENCHMARK(BM_PierScreenPausedFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
