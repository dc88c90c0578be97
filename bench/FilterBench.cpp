// Filters drawn headless, a frame at a time and waited for: a blur over the whole
// screen (1334 x 750, the design size) and a glow around a 200 x 200 picture, with the
// filters' cache off so that every frame runs the shader passes again. Each row also
// reports a plain full-screen pass timed beside its frames (ScreenReference.h).
#include <benchmark/benchmark.h>

#include <memory>

#include "ScreenReference.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/render/HeadlessSurface.h"

namespace {

using namespace platform::display;
using platform::render::HeadlessSurface;
using platform::render::RenderHost;

void runFrames(benchmark::State& state, Stage& stage, HeadlessSurface& surface) {
    stage.renderFrame(surface.painter());  // the filter's targets are made outside the timing
    surface.present();
    ScreenReference reference(surface);
    for (auto _ : state)
        reference.time(state, [&] {
            stage.renderFrame(surface.painter());
            surface.present();
        });
    state.counters["draw calls"] = reference.frameDrawCalls();
    reference.report(state);
}

void BM_FullScreenBlur(benchmark::State& state) {
    HeadlessSurface surface(RenderHost::DESIGN_WIDTH, RenderHost::DESIGN_HEIGHT);
    Stage stage(surface.width(), surface.height(), 0x000000);
    auto picture = stage.addChild(std::make_shared<Quad>(static_cast<float>(surface.width()),
                                                         static_cast<float>(surface.height()), 0x8040c0));
    const auto blur = static_cast<float>(state.range(0));
    picture->setFilter(std::make_shared<BlurFilter>(blur, blur, static_cast<float>(state.range(1)) / 100));
    runFrames(state, stage, surface);
}

void BM_Glow200(benchmark::State& state) {
    HeadlessSurface surface(RenderHost::DESIGN_WIDTH, RenderHost::DESIGN_HEIGHT);
    Stage stage(surface.width(), surface.height(), 0x000000);
    auto picture = stage.addChild(std::make_shared<Quad>(200, 200, 0xc08040));
    picture->setPosition(500, 200);
    auto glow = std::make_shared<GlowFilter>(0xffff00, 1, static_cast<float>(state.range(0)), 0.5f);
    glow->setStrength(2);
    picture->setFilter(glow);
    runFrames(state, stage, surface);
}

// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
// Arguments: blur, resolution in per cent.
BENCHMARK(BM_FullScreenBlur)
    ->Args({10, 100})
    ->Args({10, 50})
    ->Args({40, 50})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Glow200)->Arg(8)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
