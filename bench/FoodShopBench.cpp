// The food shop headless at 1334 x 750 over the demo's items, its pack loaded: the window
// standing with its four offers (three foods, the video offer with its video loaded),
// advanced by one frame and drawn (target under 16.7 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "game/view/windows/foodShop/FoodShopFixture.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/HeadlessSurface.h"

namespace {

struct FoodShopWorld : foodshoptest::FoodShopFixture {
    void TestBody() override {}
};

void BM_FoodShopFrame(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    FoodShopWorld world;
    world.SetUp();
    const auto window = world.open(10);
    world.seconds(1.5);
    if (!window || !window->isWindowReady() || !window->slotPanel(4)) {
        state.SkipWithError("the food shop did not open");
        return;
    }
    platform::render::HeadlessSurface surface(1334, 750);
    platform::render::Painter& painter = surface.painter();
    world.display.render(painter);
    surface.present();
    for (auto _ : state) {
        world.display.advanceTime(1.0 / 60);
        world.display.render(painter);
        surface.present();
    }
    world.TearDown();
}
// Real time: the rasteriser runs on its own threads.
BENCHMARK(BM_FoodShopFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
