// A pinch move on a screen content whose root holds 500 pictures: two fingers moving
// apart and back, one frame of the display list each (the touches, the zoom step, the
// rescale, the scroll range measured again and the scroll). Target: under 100 µs.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/utils/TweenAnimationUtils.h"
#include "game/view/screen/content/ScreenContent.h"
#include "game/view/utils/PinchZoom.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Quad.h"

namespace {

using Pointer = platform::runtime::PointerEvent;

void BM_PinchMove500(benchmark::State& state) {
    platform::display::DisplayList display(1334, 750);
    game::TweenAnimationUtils::useJuggler(&display.juggler());
    {
        auto content = display.stage().addChild(std::make_shared<game::ScreenContent>());
        content->setWidth(1334);
        content->setHeight(750);
        for (int i = 0; i < 500; ++i) {
            auto picture = std::make_shared<platform::display::Quad>(80, 80, 0x406080);
            const int column = i % 25;
            const int row = i / 25;
            picture->setPosition(static_cast<float>(column) * 100, static_cast<float>(row) * 75);
            content->addClip(picture);
        }
        content->content()->setScale(1);
        game::PinchZoom zoom(content, 0.5, 3, 1);
        display.handleInput(Pointer{Pointer::Phase::Down, 0, 500, 300});
        display.handleInput(Pointer{Pointer::Phase::Down, 1, 700, 300});
        display.advanceTime(1.0 / 60);
        float spread = 100;
        for (auto _ : state) {
            spread = spread == 100 ? 110 : 100;
            display.handleInput(Pointer{Pointer::Phase::Move, 0, 600 - spread, 300});
            display.handleInput(Pointer{Pointer::Phase::Move, 1, 600 + spread, 300});
            display.advanceTime(1.0 / 60);
        }
        state.counters["zoom"] = zoom.currentZoom();
    }
    game::TweenAnimationUtils::useJuggler(nullptr);
}

BENCHMARK(BM_PinchMove500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
