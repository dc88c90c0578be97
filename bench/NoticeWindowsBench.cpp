// The notices the map shows after a claim or a quest, headless at 1334 x 750 over the demo's
// data, item pictures and window packs:
// - claim: a running frame of the claim notice of five salts (the item's picture, its name,
//   the count and the button);
// - location: a running frame of the location-unlocked window of the warehouse with its two
//   rewards (the key and 100 coins).
// Target for each: under 16.7 ms (with a plain full-screen pass timed beside it,
// ScreenReference.h).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "WindowFrame.h"
#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/gameLocations/GameLocationAsset.h"
#include "game/command/room/RoomFlowFixture.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/location/GameLocation.h"
#include "game/view/windows/InfoWindowMediator.h"
#include "game/view/windows/InfoWindowView.h"
#include "game/view/windows/location/LocationUnlockRewardMediator.h"
#include "game/view/windows/location/LocationUnlockRewardView.h"
#include "game/view/windows/location/LocationUnlockedMediator.h"
#include "game/view/windows/location/LocationUnlockedView.h"
#include "platform/core/Log.h"
#include "support/ContentDir.h"

namespace {

struct World : roomflowtest::RoomFlowFixture {
    void TestBody() override {}
    void start() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        // Packs the loader keeps from the start: they are there before.
        for (const char* name : {"window_info", "window_location_unlocked"}) {
            std::ifstream file(testsupport::contentDir() + "/ui/common/x1/" + name + ".json");
            installPack(std::string("common/x1/") + name + ".zip", windowtest::json::parse(file));
        }
        SetUp();
        drawGamePictures(dir / "app", dir / "storage");
        mediators->map<game::InfoWindowView>().toMediator<game::InfoWindowMediator>();
        mediators->map<game::LocationUnlockedView>().toMediator<game::LocationUnlockedMediator>();
        mediators->map<game::LocationUnlockRewardView>().toMediator<game::LocationUnlockRewardMediator>();
        enterLocation(game::LocationType::MAP);
    }
    template <class W>
    void time(benchmark::State& state, std::shared_ptr<W> window, const std::string& name) {
        windows->addWindow(window);
        const bool ready = shown<W>() != nullptr;
        // The pictures and the slide.
        frames(1);
        if (!ready)
            state.SkipWithError("the window did not open");
        else
            timeRunningFrames(state, *this, name);
        windows->closeAllWindows();
        frames(1);
        TearDown();
    }
};

void BM_ClaimNoticeFrame(benchmark::State& state) {
    World world;
    world.start();
    auto window = std::make_shared<game::InfoWindowView>(
        world.in.getInstance<game::ItemsController>()->getItemAsset("salt"), "claim_added");
    window->setItemCount(5);
    world.time(state, window, "claim");
}
// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
BENCHMARK(BM_ClaimNoticeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LocationUnlockedWindowFrame(benchmark::State& state) {
    World world;
    world.start();
    const auto warehouse = std::make_shared<game::GameLocationAsset>(
        std::make_shared<game::AssetEnvironment>("case_1", nullptr),
        platform::core::Value::fromJson(R"({"name": "warehouse", "roomProfile": ["warehouse"], "rewardItem": [
            {"itemID": "pier_key", "count": 1}, {"itemID": "soft", "count": 100}]})"));
    world.time(state,
               std::make_shared<game::LocationUnlockedView>(std::make_shared<game::GameLocation>(warehouse)),
               "location-unlocked");
}
BENCHMARK(BM_LocationUnlockedWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
