// The apartment headless at 1334 x 750, over the demo's room, clock and skin packs:
// - frame: a running frame of the room with six pieces' skins, one of them shining with
//   its upgrade clock, the coffee table and the comfort stars, advanced and drawn (target
//   under 16.7 ms);
// - build: the room made again from the packs already held until it reports ready
//   (target under 50 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/model/dataStorage/table/DecorTableRecord.h"
#include "game/model/playerRoom/Decor.h"
#include "game/view/playerRoom/PlayerRoomFixture.h"
#include "game/view/playerRoom/PlayerRoomView.h"
#include "game/view/playerRoom/StarsPanelView.h"
#include "platform/core/Log.h"
#include "platform/render/HeadlessSurface.h"

namespace {

using playerroomtest::json;

// Six pieces of three levels each, all open at the player's first level.
json pieces() {
    json list = json::array();
    for (const char* name : {"sofa", "lamp", "armchair", "curtains", "bookshelf", "coffee_table"}) {
        json levels = json::array();
        for (int n = 1; n <= 3; ++n)
            levels.push_back({{"name", std::to_string(n)},
                              {"unlockLevel", 1},
                              {"price", 10},
                              {"comfortCount", 2},
                              {"upgradeTime", 600}});
        list.push_back({{"name", name}, {"upgrades", {{"upgradelevel", levels}}}});
    }
    return list;
}

struct World : playerroomtest::PlayerRoomFixture {
    void TestBody() override {}
};

struct Run {
    platform::render::HeadlessSurface surface{1334, 750};
    World world;
    std::shared_ptr<game::StarsPanelView> stars;
    bool ready = false;

    Run() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        world.SetUp();
        world.startDecor(pieces());
        // Level 2 everywhere, the lamp building its third.
        for (const char* name : {"sofa", "lamp", "armchair", "curtains", "bookshelf", "coffee_table"})
            world.piece(name)->record()->setLevel(2);
        world.piece("lamp")->startUpgrade();
        world.openRoom();
        stars = std::make_shared<game::StarsPanelView>(nullptr);
        world.display.stage().addChild(stars);
        world.until([&] { return stars->rootClip() != nullptr; });
        world.play(0.5);
        ready = world.contentReady == 1 && stars->rootClip();
    }
    ~Run() {
        if (stars) {
            world.display.stage().removeChild(stars.get());
            stars->dispose();
        }
        world.TearDown();
    }

    void frame() {
        world.play(1.0 / 60);
        world.display.render(surface.painter());
        surface.present();
    }
};

// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
void BM_PlayerRoomFrame(benchmark::State& state) {
    Run run;
    if (!run.ready) {
        state.SkipWithError("the apartment did not open");
        return;
    }
    run.frame();
    for (auto _ : state) run.frame();
}
BENCHMARK(BM_PlayerRoomFrame)->Name("frame")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlayerRoomBuild(benchmark::State& state) {
    Run run;
    if (!run.ready) {
        state.SkipWithError("the apartment did not open");
        return;
    }
    for (auto _ : state) {
        run.world.closeRoom();
        run.world.contentReady = 0;
        run.world.openRoom();
        if (run.world.contentReady != 1) state.SkipWithError("the apartment was not ready again");
    }
}
BENCHMARK(BM_PlayerRoomBuild)->Name("build")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
