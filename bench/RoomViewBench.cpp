// A frame of the pier's view port drawn headless at 1334 x 750: the blurred substrate, the
// back, every placed item (the masked ones through their pixel masks) and the empty
// filter. "substrate_draws" counts the snapshots of the back taken over the run: one per
// room, however many frames. The row also reports a plain full-screen pass timed beside
// its frames (ScreenReference.h).
#include <benchmark/benchmark.h>

#include "ScreenReference.h"
#include "game/view/room/RoomItemView.h"
#include "game/view/room/RoomViewFixture.h"
#include "game/view/screen/content/SnapshotImage.h"
#include "platform/core/Log.h"
#include "platform/render/HeadlessSurface.h"

namespace {

struct World : roomviewtest::RoomViewFixture {
    void TestBody() override {}
};

// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
void BM_PierViewPortFrame(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    platform::render::HeadlessSurface surface(1334, 750);
    World world;
    world.SetUp();
    world.shown();
    world.advance(500);
    int masked = 0;
    for (const auto& item : world.info->items()) {
        item->setVisible(true);
        if (world.viewOf(*item).isMasked) ++masked;
    }
    world.display.render(surface.painter());
    surface.present();
    const auto* snapshot = world.view->substrate()->snapshot();
    int64_t substrateDraws = snapshot ? 1 : 0;
    ScreenReference reference(surface);
    for (auto _ : state)
        reference.time(state, [&] {
            world.display.advanceTime(1.0 / 60);
            world.display.render(surface.painter());
            surface.present();
            if (world.view->substrate()->snapshot() != snapshot) {
                snapshot = world.view->substrate()->snapshot();
                ++substrateDraws;
            }
        });
    state.counters["substrate_draws"] = benchmark::Counter(static_cast<double>(substrateDraws));
    state.counters["masked_items"] = benchmark::Counter(masked);
    reference.report(state);
    world.TearDown();
}
BENCHMARK(BM_PierViewPortFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
