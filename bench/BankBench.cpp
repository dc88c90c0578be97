// The bank's costs, headless at 1334 × 750:
// - a frame of the bank on its hard tab: six packs, the one-time offer panel, the spinner
//   stopped;
// - one filling of the hard tab (the packs taken away, six new slots with their clips and
//   the offer panel), from the window's held pack;
// - the price check of a request of 100 units;
// - a frame of the food shop over the demo's items: the window standing with its four
//   offers (three foods, the video offer with its video loaded).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ScreenReference.h"
#include "game/command/store/BuyItem.h"
#include "game/model/ContextEventBus.h"
#include "game/view/windows/bank/BankPackMediator.h"
#include "game/view/windows/bank/BankWindowFixture.h"
#include "game/view/windows/foodShop/FoodShopFixture.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/HeadlessSurface.h"

namespace {

using platform::render::HeadlessSurface;
using platform::render::RenderHost;

struct World : banktest::BankWindowFixture {
    void TestBody() override {}
    std::shared_ptr<game::BankWindowView> bank;
    bool start() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        SetUp();
        payments->connect();
        bank = open("hard");
        return bank && slots(*bank).size() == 6 && offer(*bank);
    }
};

void BM_BankFrame(benchmark::State& state) {
    World world;
    if (!world.start()) {
        state.SkipWithError("the bank did not show its packs");
        world.TearDown();
        return;
    }
    world.advance(1);
    HeadlessSurface surface(RenderHost::DESIGN_WIDTH, RenderHost::DESIGN_HEIGHT);
    auto& stage = world.display.stage();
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
    world.bank.reset();
    world.TearDown();
}
// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
BENCHMARK(BM_BankFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BankFillHard(benchmark::State& state) {
    World world;
    if (!world.start()) {
        state.SkipWithError("the bank did not show its packs");
        world.TearDown();
        return;
    }
    const auto bus = world.in.getInstance<game::ContextEventBus>();
    for (auto _ : state) {
        bus->dispatchEventWith(game::BankPackMediator::CHANGE_TAB_HARD);
        // The slots' mediators fill them at once: the bank's pack is held.
        const auto slots = World::slots(*world.bank);
        if (slots.size() != 6 || !slots.back()->buyButton()) {
            state.SkipWithError("the tab was not filled");
            break;
        }
    }
    world.bank.reset();
    world.TearDown();
}
BENCHMARK(BM_BankFillHard)->Unit(benchmark::kMillisecond);

void BM_BuyCheck100(benchmark::State& state) {
    World world;
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    world.SetUp();
    const game::BuyItem::Items request(100, world.item("gem"));
    for (auto _ : state) benchmark::DoNotOptimize(&game::BuyItem::priceCheck(request, 500, 20));
    world.TearDown();
}
BENCHMARK(BM_BuyCheck100)->Unit(benchmark::kMicrosecond);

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
    HeadlessSurface surface(1334, 750);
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
