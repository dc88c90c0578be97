// The room's screen filters at the design size (1334 x 750), drawn headless and waited
// for: a night frame while the finger moves the light (the sheet and the disc drawn into
// the filter's texture in one batch, the disc's picture kept), and an ultraviolet frame
// (the lamp, and the room's copy drawn through the lens's pixel mask, as every frame
// does). Target for each: under 16.7 ms. Each row also reports a plain full-screen pass
// timed beside its frames (ScreenReference.h).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ScreenReference.h"
#include "game/view/room/roomFilters/SpotlightFilterView.h"
#include "game/view/room/roomFilters/UltravioletFilterView.h"
#include "game/view/utils/SpotFilter.h"
#include "game/view/utils/ViewPortRoot.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/HeadlessSurface.h"

namespace {

using platform::display::Quad;
using platform::display::Sprite;
using platform::render::HeadlessSurface;
using platform::render::RenderHost;

constexpr int W = RenderHost::DESIGN_WIDTH;
constexpr int H = RenderHost::DESIGN_HEIGHT;

// A room picture of 40 drawings and 20 items under its "origin".
std::shared_ptr<Sprite> roomCopy() {
    auto movie = std::make_shared<Sprite>();
    auto origin = movie->addChild(std::make_shared<Sprite>());
    origin->setName("origin");
    for (int i = 0; i < 60; ++i) {
        auto clip = origin->addChild(std::make_shared<Quad>(120, 90, 0x305070 + i * 0x0101));
        clip->setPosition(static_cast<float>((i * 97) % (W - 120)), static_cast<float>((i * 53) % (H - 90)));
        clip->setName(i < 20 ? "item:thing_" + std::to_string(i) : "drawing" + std::to_string(i));
    }
    return movie;
}

template <class Filter>
struct Scene {
    template <class Make>
    explicit Scene(Make make) : filter(make(surface.painter())) {
        stage.addChild(std::make_shared<Quad>(static_cast<float>(W), static_cast<float>(H), 0x80a0c0));
        stage.addChild(filter);
        filter->spotLight()->update(W / 2.0f, H / 2.0f);
        filter->spotLight()->startMove({finger, H / 2.0f});
        stage.renderFrame(surface.painter());  // textures uploaded outside the timing
        surface.present();
    }
    // Back and forth by a few pixels, so every step is a real move.
    void moveFinger() {
        step = -step;
        finger += step;
        filter->spotLight()->move({finger, H / 2.0f});
    }
    void frame() {
        stage.renderFrame(surface.painter());
        surface.present();
    }

    game::test::ViewPortRoot root{W, H};
    HeadlessSurface surface{W, H};
    platform::display::Stage stage{W, H, 0x000000};
    std::shared_ptr<Filter> filter;
    float finger = W / 2.0f;
    float step = 3;
};

void BM_NightFrameWhileTheLightMoves(benchmark::State& state) {
    Scene<game::SpotlightFilterView> s([](platform::render::Painter& painter) {
        return std::make_shared<game::SpotlightFilterView>(
            painter, W, H, game::SpotlightFilterView::night(static_cast<float>(W)));
    });
    ScreenReference reference(s.surface);
    for (auto _ : state)
        reference.time(state, [&] {
            s.moveFinger();
            s.frame();
        });
    reference.report(state);
}

void BM_UltravioletFrameWhileTheLensMoves(benchmark::State& state) {
    Scene<game::UltravioletFilterView> s([](platform::render::Painter& painter) {
        auto lamp = std::make_shared<game::UltravioletFilterView>(painter, W, H);
        lamp->setClip(roomCopy());
        return lamp;
    });
    game::UltravioletFilterView& lamp = *s.filter;
    ScreenReference reference(s.surface);
    for (auto _ : state)
        reference.time(state, [&] {
            s.moveFinger();
            lamp.moveMask({s.finger, H / 2.0f});
            s.frame();
        });
    reference.report(state);
}

// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
BENCHMARK(BM_NightFrameWhileTheLightMoves)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UltravioletFrameWhileTheLensMoves)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
