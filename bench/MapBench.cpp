// The city map of the demo's town headless at 1334 x 750, with five location pins on it.
// The running frame moves the town's animation layer and draws the screen: target under
// 16.7 ms. The build opens the map again over the town packs the loader keeps loaded, up
// to the town with its pins and exchange points in place: target under 30 ms. The running
// frame also reports a plain full-screen pass timed beside its frames (ScreenReference.h).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AnimationBuilder.h"
#include "ScreenReference.h"
#include "game/notify/NtfNotHOGRoomOpened.h"
#include "game/notify/NtfQuestTaskRequest.h"
#include "game/notify/NtfRoomOpenedPowerUps.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/notify/NtfUpdateMapPins.h"
#include "game/view/map/LocationPinMediator.h"
#include "game/view/map/LocationPinView.h"
#include "game/view/map/MapFixture.h"
#include "game/view/map/PinPlacementMediator.h"
#include "platform/core/Log.h"
#include "platform/render/HeadlessSurface.h"
#include "support/ContentDir.h"

namespace {

using maptest::json;
namespace fs = std::filesystem;

// Five rooms, each at a location that the demo's town has a marker for, all open with the
// story's first quest, which has a task in each.
std::string fiveLocations() {
    json rooms = json::array();
    json locations = json::array();
    json tasks = json::array();
    for (const char* name : {"pier", "warehouse", "lighthouse", "harbour_square", "archive"}) {
        rooms.push_back(
            {{"name", name},
             {"roomSkillLevel",
              json::array(
                  {{{"name", "1"}, {"enterCost", 6}, {"gameMode", json::array({{{"name", "words"}}})}}})}});
        locations.push_back({{"name", name},
                             {"roomProfile", json::array({name})},
                             {"onEvent", {{"type", "quest"}, {"status", "started"}, {"value", "1.1"}}}});
        tasks.push_back({{"name", std::string("t_") + name}, {"type", "room"}, {"roomID", name}});
    }
    return json{{"data",
                 {{"room", rooms},
                  {"gameLocation", locations},
                  {"quest", json::array({{{"name", "1.1"}, {"task", tasks}}})}}}}
        .dump();
}

struct World : maptest::MapFixture {
    void TestBody() override {}
};

struct Run {
    platform::render::HeadlessSurface surface{1334, 750};
    World world;
    bool ready = false;

    Run() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        world.SetUp();
        const fs::path content = testsupport::contentDir();
        std::ifstream pins(content / "ui/common/x1/loca_pins.json");
        world.installPack("common/x1/loca_pins.zip", json::parse(pins));
        world.mapOnce<game::NtfUpdateMapPins>();
        world.mapOnce<game::NtfRoomOpenedPowerUps>();
        world.mapOnce<game::NtfNotHOGRoomOpened>();
        world.mapOnce<game::NtfQuestTaskRequest>();
        world.mapOnce<game::NtfShowMeHowHide>();
        world.mediators->map<game::PinPlacementView>().toMediator<game::PinPlacementMediator>();
        world.mediators->map<game::LocationPinView>().toMediator<game::LocationPinMediator>();
        for (const char* pack : {"no_alpha_map_town", "map_town_animation"})
            world.write(std::string("app/common/map/") + pack + ".zip",
                        content::AnimationBuilder::buildFile(content / "animations/common/map" /
                                                             (std::string(pack) + ".json")));
        world.townRecord = json::array({{{"name", "kestrova"},
                                         {"src", "app:/common/map/no_alpha_map_town.zip"},
                                         {"animation_src", "app:/common/map/map_town_animation.zip"}}});
        world.caseProject = fiveLocations();
        world.startMap(json::array());
        world.openMap();
        world.advance(2.6);
        ready = world.content() && world.content()->townAnimation() && world.screen->loaded();
    }
    ~Run() { world.TearDown(); }

    void frame() {
        world.juggler.advanceTime(1.0 / 60);
        world.display.advanceTime(1.0 / 60);
        world.display.render(surface.painter());
        surface.present();
    }
    int pins() const {
        int found = 0;
        for (const char* name : {"pier", "warehouse", "lighthouse", "harbour_square", "archive"})
            if (world.content()->content()->getChildByName(name)) ++found;
        return found;
    }
};

// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
void BM_MapRunningFrame(benchmark::State& state) {
    Run run;
    if (!run.ready || run.pins() != 5) {
        state.SkipWithError("the map with its five pins did not open");
        return;
    }
    run.frame();
    ScreenReference reference(run.surface);
    for (auto _ : state) reference.time(state, [&] { run.frame(); });
    state.counters["draw_calls"] = static_cast<double>(reference.frameDrawCalls());
    reference.report(state);
}
BENCHMARK(BM_MapRunningFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MapBuildFromKeptPacks(benchmark::State& state) {
    Run run;
    if (!run.ready) {
        state.SkipWithError("the map did not open");
        return;
    }
    for (auto _ : state) {
        run.world.leave();
        run.world.screen->changeLocation(game::LocationType::MAP);
        // The kept packs come on the next turns; a build that waits for a read has failed.
        int turns = 0;
        while (!(run.world.content() && run.world.content()->background() && run.world.snetchen()) &&
               turns++ < 1000)
            run.world.loop->turn();
        if (turns > 1000) {
            state.SkipWithError("the map was not built from the kept packs");
            return;
        }
    }
    if (run.pins() != 5) state.SkipWithError("the map was built without its five pins");
}
BENCHMARK(BM_MapBuildFromKeptPacks)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
