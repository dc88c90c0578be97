// The spotlight at the design size (1334 x 750) drawn headless and waited for: a drag
// step (the spot follows the finger and the overlay is drawn again), the same with the
// frame that shows the overlay over a scene in a multiplying blend, and a radius change
// (the gradient drawn again on the CPU and uploaded) with the spot put back. Target for
// a drag step: under 5 ms. Each row also reports a plain full-screen pass timed beside its
// steps (ScreenReference.h).
#include <benchmark/benchmark.h>

#include <memory>

#include "ScreenReference.h"
#include "game/view/utils/SpotFilter.h"
#include "game/view/utils/ViewPortRoot.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/render/HeadlessSurface.h"

namespace {

using game::SpotFilter;
using platform::display::Point;
using platform::render::HeadlessSurface;
using platform::render::RenderHost;

constexpr int W = RenderHost::DESIGN_WIDTH;
constexpr int H = RenderHost::DESIGN_HEIGHT;

// The tutorial's spot: a sixth of the view port's width.
struct Scene {
    Scene() {
        scene->setTouchable(false);
        filter->setBlendMode(platform::render::BlendMode::Multiply);
        filter->update(W / 2.0f, H / 2.0f);
        filter->startMove({W / 2.0f, H / 2.0f});
        stage.renderFrame(surface.painter());  // textures uploaded outside the timing
        surface.present();
    }
    // Back and forth by a few pixels, so every step is a real move.
    void dragStep() {
        step = -step;
        finger += step;
        filter->move({finger, H / 2.0f});
    }

    game::test::ViewPortRoot root{W, H};
    HeadlessSurface surface{W, H};
    platform::display::Stage stage{W, H, 0x000000};
    std::shared_ptr<platform::display::Quad> scene = stage.addChild(
        std::make_shared<platform::display::Quad>(static_cast<float>(W), static_cast<float>(H), 0x80a0c0));
    std::shared_ptr<SpotFilter> filter = stage.addChild(
        std::make_shared<SpotFilter>(surface.painter(), W, H, W / 6.0, false, 0xfff8ca, 0.8, 0, 1));
    float finger = W / 2.0f;
    float step = 3;
};

void BM_SpotDragStep(benchmark::State& state) {
    Scene s;
    ScreenReference reference(s.surface);
    for (auto _ : state)
        reference.time(state, [&] {
            s.dragStep();
            s.surface.present();
        });
    reference.report(state);
}

void BM_SpotDragStepShown(benchmark::State& state) {
    Scene s;
    ScreenReference reference(s.surface);
    for (auto _ : state)
        reference.time(state, [&] {
            s.dragStep();
            s.stage.renderFrame(s.surface.painter());
            s.surface.present();
        });
    reference.report(state);
}

void BM_SpotRadiusChange(benchmark::State& state) {
    Scene s;
    double radius = W / 6.0;
    ScreenReference reference(s.surface);
    for (auto _ : state)
        reference.time(state, [&] {
            radius = radius == W / 6.0 ? W / 6.0 + 1 : W / 6.0;
            const Point centre{s.filter->spot()->x(), s.filter->spot()->y()};
            s.filter->setSpotRadius(radius);
            s.filter->updatePoint(centre);
            s.surface.present();
        });
    reference.report(state);
}

// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
BENCHMARK(BM_SpotDragStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpotDragStepShown)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpotRadiusChange)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
