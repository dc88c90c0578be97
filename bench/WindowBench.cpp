// A frame of four stacked windows drawn headless, a frame at a time and waited for:
// each window a panel with a title, a message and two buttons; with the blur on, the
// three covered ones carry the blur their mediators give them (0.5 / 0.5 at resolution
// 0.5, cached), so once the pictures are made a frame draws three cached pictures and
// one sharp window. Argument: 1 with the covered windows blurred, 0 without any blur.
// Each row also reports a plain full-screen pass timed beside its frames (ScreenReference.h).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ScreenReference.h"
#include "game/view/windows/BaseWindowMediator.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/HeadlessSurface.h"

namespace {

using namespace platform::display;
using platform::render::HeadlessSurface;
using platform::render::RenderHost;

std::shared_ptr<Sprite> window(int index) {
    auto w = std::make_shared<Sprite>();
    w->addChild(std::make_shared<Quad>(760, 440, 0xf2ead8));
    TextFormat format;
    format.size = 36;
    format.color = 0x3b2a1a;
    auto title = w->addChild(std::make_shared<TextField>(600, 60, "Window " + std::to_string(index), format));
    title->setPosition(80, 30);
    format.size = 26;
    auto message =
        w->addChild(std::make_shared<TextField>(680, 200, "A message over two lines, word wrapped.", format));
    message->setWordWrap(true);
    message->setPosition(40, 110);
    for (int b = 0; b < 2; ++b) {
        auto button = w->addChild(std::make_shared<Quad>(220, 70, b ? 0xc0392b : 0x27ae60));
        button->setPosition(120 + b * 300, 340);
    }
    w->setPosition(287 + index * 12, 155 + index * 12);
    return w;
}

void BM_FourStackedWindows(benchmark::State& state) {
    HeadlessSurface surface(RenderHost::DESIGN_WIDTH, RenderHost::DESIGN_HEIGHT);
    Stage stage(surface.width(), surface.height(), 0x203040);
    for (int i = 0; i < 4; ++i) {
        auto w = stage.addChild(window(i));
        if (state.range(0) && i < 3) {
            auto blur =
                std::make_shared<BlurFilter>(game::BaseWindowMediator::BLUR, game::BaseWindowMediator::BLUR,
                                             game::BaseWindowMediator::BLUR_RESOLUTION);
            blur->cache();
            w->setFilter(blur);
        }
    }
    // The blurred pictures are made outside the timing.
    for (int i = 0; i < 2; ++i) {
        stage.renderFrame(surface.painter());
        surface.present();
    }
    ScreenReference reference(surface);
    for (auto _ : state)
        reference.time(state, [&] {
            stage.renderFrame(surface.painter());
            surface.present();
        });
    state.counters["draw calls"] = reference.frameDrawCalls();
    reference.report(state);
}

// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
BENCHMARK(BM_FourStackedWindows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
