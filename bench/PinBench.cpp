// The pulses of ten laboratory pins on one juggler, a frame at a time (1/60 s): each frame
// moves every pin's height and rewrites its background's colour offsets. Target: under
// 50 us a frame.
// A pin's refresh over the pins' pack already in: its place, background, icons, light and
// quest mark, as one NtfUpdateMapPins asks of it; argument 1 for a pin with an anomaly (its
// light placed anew), 0 for a plain one. Target: under 200 us.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/model/room/AnomalyStack.h"
#include "game/notify/NtfUpdateMapPins.h"
#include "game/view/map/PinFixture.h"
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

struct World : pintest::PinFixture {
    void TestBody() override {}
};

void BM_PinRefresh(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    World world;
    world.SetUp();
    const auto quay = world.location("quay", true, R"({"name": "words"})");
    if (state.range(0)) quay->roomProfile()->setGameAnomaly(&game::AnomalyStack::GARGULY);
    const auto pin = world.pin(quay);
    const auto refresh = world.in.getInstance<game::NtfUpdateMapPins>();
    // The icons' first loads are outside the timing.
    refresh->dispatch();
    world.loop->turn();
    for (auto _ : state) refresh->dispatch();
    if (!pin->bg()) state.SkipWithError("the pin's item did not load");
    world.TearDown();
}
BENCHMARK(BM_PinRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
