// The pulses of ten laboratory pins on one juggler, a frame at a time (1/60 s): each frame
// moves every pin's height and rewrites its background's colour offsets. Target: under
// 50 us a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/view/map/PinPulse.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"

namespace {

using platform::display::Sprite;

void BM_TenPulsingPinsFrame(benchmark::State& state) {
    platform::display::Juggler juggler;
    std::vector<std::shared_ptr<Sprite>> pins;
    for (int i = 0; i < 10; ++i) {
        auto pin = std::make_shared<Sprite>();
        auto background = pin->addChild(std::make_shared<Sprite>());
        auto pulse = std::make_shared<game::PinPulse>(pin, background);
        // Spread over the cycle, so that rises, falls and rests all take part.
        pulse->advanceTime(i * 0.46);
        juggler.add(pulse);
        pins.push_back(std::move(pin));
    }
    for (auto _ : state) {
        juggler.advanceTime(1.0 / 60);
        benchmark::DoNotOptimize(pins.front()->scaleY());
    }
}
BENCHMARK(BM_TenPulsingPinsFrame);

}  // namespace

BENCHMARK_MAIN();
