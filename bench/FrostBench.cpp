// The frost layer's work on the mask of a 1334 x 750 screen at quality 3 (444 x 250
// pixels): one wiping move (the pixel read under the finger, the brush stamp and the
// in-place renewal of the mask texture), one regrowth step (four shrunken copies drawn
// over the mask), and an idle frame of the still masked container, which must redraw
// no mask ("mask redraws" per frame is 0). The idle frame also reports a plain
// full-screen pass timed beside its frames (ScreenReference.h).
#include <benchmark/benchmark.h>

#include <memory>

#include "ScreenReference.h"
#include "game/view/screen/effects/FrostMask.h"
#include "platform/display/Image.h"
#include "platform/display/PixelMaskContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/render/HeadlessSurface.h"

namespace {

using game::FrostMask;
using namespace platform::display;
using platform::render::HeadlessSurface;
using platform::render::RenderHost;

constexpr float MASK_WIDTH = 1334.0f / 3;
constexpr float MASK_HEIGHT = 250;
constexpr float BRUSH = 10;

void BM_FrostWipingMove(benchmark::State& state) {
    FrostMask mask(MASK_WIDTH, MASK_HEIGHT, 1334, 750);
    const auto texture = Texture::fromBitmapData(mask.picture());
    Point previous{20, 125};
    int sent = 0;
    for (auto _ : state) {
        // A stroke back and forth across the mask, 6 mask pixels a move.
        Point next{previous.x + 6, previous.y};
        if (next.x > MASK_WIDTH - 20) next = Point{20, previous.y > 200 ? 30.0f : previous.y + 12};
        if (mask.frostAt(next)) ++sent;
        mask.wipe(previous, next, BRUSH);
        texture->uploadBitmapData(mask.picture());
        previous = next;
    }
    benchmark::DoNotOptimize(sent);
}

void BM_FrostRegrowthStep(benchmark::State& state) {
    FrostMask mask(MASK_WIDTH, MASK_HEIGHT, 1334, 750);
    for (auto _ : state) {
        if (!mask.regrowing()) {
            state.PauseTiming();
            mask.wipe({20, 125}, {420, 125}, BRUSH);
            mask.regrow();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(mask.regrow());
    }
}

// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
void BM_FrostIdleFrame(benchmark::State& state) {
    HeadlessSurface surface(RenderHost::DESIGN_WIDTH, RenderHost::DESIGN_HEIGHT);
    Stage stage(surface.width(), surface.height(), 0x000000);
    FrostMask mask(MASK_WIDTH, MASK_HEIGHT, 1334, 750);
    mask.wipe({20, 125}, {420, 125}, BRUSH);
    const auto texture = Texture::fromBitmapData(mask.picture());
    const auto maskImage = std::make_shared<Image>(texture);
    const auto container = std::make_shared<PixelMaskContainer>();
    container->setStill(true);
    container->addChild(std::make_shared<Quad>(MASK_WIDTH, MASK_HEIGHT, 0x3060ff));
    container->setPixelMask(maskImage);
    container->setScale(3);
    stage.addChild(container);
    stage.renderFrame(surface.painter());
    surface.present();
    const uint64_t before = container->maskRedraws();
    int64_t frames = 0;
    ScreenReference reference(surface);
    for (auto _ : state)
        reference.time(state, [&] {
            stage.renderFrame(surface.painter());
            surface.present();
            ++frames;
        });
    reference.report(state);
    state.counters["mask redraws"] = benchmark::Counter(
        static_cast<double>(container->maskRedraws() - before) / static_cast<double>(frames));
}

}  // namespace

BENCHMARK(BM_FrostWipingMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrostRegrowthStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrostIdleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
