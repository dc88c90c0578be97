// The store window headless at 1334 x 750 over the demo's items, its packs loaded, on a
// shop category of 60 items: one scroll step of a row (five slots dropped, five made;
// target under 2 ms), and a running frame of the shop with its new slots fading in and
// the spinner turning, advanced and drawn (target under 16.7 ms). The counter `slots` is
// the largest number of slot views alive (at most 10). And a running frame of the inventory
// with the player's own items and their pictures, drawn (target under 16.7 ms, with a plain
// full-screen pass timed beside it, ScreenReference.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "WindowFrame.h"
#include "game/asset/common/inventory/InventoryAsset.h"
#include "game/asset/common/inventory/InventoryCategoryAsset.h"
#include "game/asset/common/inventory/InventoryCategoryAssetList.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/inventory/ItemsController.h"
#include "game/view/windows/store/StoreWindowFixture.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/ScrollEvents.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/HeadlessSurface.h"

namespace {

constexpr const char* CATEGORY = "bench";

struct StoreWorld : storetest::StoreWindowFixture {
    void TestBody() override {}

    // A shop category of 60 items: the twelve tools on sale, five times over.
    void addCategory() {
        const char* tools[] = {"bomb",         "laser",       "flashLight", "overTime",  "salt",
                               "fan",          "mirror",      "heater",     "hourglass", "gargoyle_statue",
                               "cloud_bottle", "tilted_frame"};
        platform::core::Value names = platform::core::Value::list();
        for (int round = 0; round < 5; ++round)
            for (const char* tool : tools) names.push(tool);
        platform::core::Value source = platform::core::Value::object();
        source.set("name", CATEGORY);
        source.set("item", names);
        const auto controller = items();
        const auto category = std::make_shared<game::InventoryCategoryAsset>(
            nullptr, source, game::AssetItem::Location{},
            [controller](const std::string& id) { return controller->getItemAsset(id); });
        common->inventoryAsset()->inventoryCategoryList()->addArray({category});
    }
};

// Scrolls a row down and back, alternately: each iteration is one step.
void BM_StoreStep(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    StoreWorld world;
    world.SetUp();
    world.addCategory();
    const auto window = world.open(game::StoreWindowView::SHOP, CATEGORY);
    if (!window || storetest::StoreWindowFixture::slots(*window).size() != 10) {
        state.SkipWithError("the store did not open on 60 items");
        return;
    }
    size_t alive = 0;
    int row = 0;
    for (auto _ : state) {
        row = row == 0 ? 1 : 0;
        storetest::StoreWindowFixture::scrollTo(*window, row);
        alive = std::max(alive, storetest::StoreWindowFixture::slots(*window).size());
    }
    state.counters["slots"] = static_cast<double>(alive);
    world.TearDown();
}
BENCHMARK(BM_StoreStep)->Name("step")->Unit(benchmark::kMillisecond);

// Every 60 frames a step brings a new row, whose slots fade in over the next second.
void BM_StoreFrame(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    StoreWorld world;
    world.SetUp();
    world.addCategory();
    const auto window = world.open(game::StoreWindowView::SHOP, CATEGORY);
    if (!window || !window->isWindowReady()) {
        state.SkipWithError("the store did not open");
        return;
    }
    platform::render::HeadlessSurface surface(1334, 750);
    platform::render::Painter& painter = surface.painter();
    world.display.render(painter);
    surface.present();
    size_t alive = 0;
    int frame = 0;
    int row = 0;
    for (auto _ : state) {
        if (frame++ % 60 == 0) {
            row = (row + 1) % 10;
            storetest::StoreWindowFixture::scrollTo(*window, row);
            // The spinner turns until the next scroll ends.
            platform::controls::ScrollEvent start(platform::controls::ScrollEvent::SCROLL_START);
            storetest::StoreWindowFixture::grid(*window)->dispatchEvent(start);
            alive = std::max(alive, storetest::StoreWindowFixture::slots(*window).size());
        }
        world.display.advanceTime(1.0 / 60);
        world.display.render(painter);
        surface.present();
    }
    state.counters["slots"] = static_cast<double>(alive);
    world.TearDown();
}
// Real time: the rasteriser runs on its own threads.
BENCHMARK(BM_StoreFrame)->Name("frame")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_InventoryFrame(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    StoreWorld world;
    world.SetUp();
    drawGamePictures(world.dir / "app", world.dir / "storage");
    for (const char* item : {"coffee", "lucky_charm", "salt", "fan", "mirror", "bomb"})
        world.items()->addItem(item, 2, true);
    const auto window = world.open(game::StoreWindowView::INVENTORY);
    if (!window || !window->isWindowReady() || !world.settle(*window)) {
        state.SkipWithError("the inventory did not open");
    } else {
        timeRunningFrames(state, world, "inventory");
    }
    world.windows->closeAllWindows();
    world.frames(1);
    world.TearDown();
}
// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
BENCHMARK(BM_InventoryFrame)->Name("inventory frame")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
