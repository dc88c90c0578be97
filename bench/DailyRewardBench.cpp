// The daily rewards' two costs, headless at 1334 × 750 over the demo's data and packs:
// - `frame`: one running frame of the ad-reward window in its cooldown, the countdown on
//   its button and the glow playing, drawn;
// - `open`: the daily login chain's window opened from packs already loaded, until it is
//   filled and drawn;
// - `marathon frame`: one running frame of the daily login chain's window standing on its
//   first day, the reward due and its button lit, drawn (target under 16.7 ms, with a plain
//   full-screen pass timed beside it, ScreenReference.h).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "WindowFrame.h"
#include "game/GlobalConst.h"
#include "game/command/room/RoomFlowFixture.h"
#include "game/model/MarathonController.h"
#include "game/view/windows/adReward/AdRewardItemMediator.h"
#include "game/view/windows/adReward/AdRewardItemView.h"
#include "game/view/windows/adReward/AdRewardWindowMediator.h"
#include "game/view/windows/adReward/AdRewardWindowView.h"
#include "game/view/windows/marathon/MarathonWindowMediator.h"
#include "game/view/windows/marathon/MarathonWindowView.h"
#include "platform/core/Log.h"
#include "platform/render/HeadlessSurface.h"

namespace {

struct RewardWorld : roomflowtest::RoomFlowFixture {
    platform::render::HeadlessSurface surface{1334, 750};
    void TestBody() override {}
    bool open() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        SetUp();
        const std::filesystem::path content = testsupport::contentDir();
        for (const char* name : {"window_marathon", "window_ad_reward"}) {
            std::ifstream file(content / ("ui/common/x1/" + std::string(name) + ".json"));
            installPack(std::string("common/x1/") + name + ".zip", windowtest::json::parse(file));
        }
        installAnimation("marathon_button_animated_vanim");
        installAnimation("special_offer_panel_animated_vanim");
        if (!in.hasMapping<game::MarathonController>()) in.map<game::MarathonController>().asSingleton();
        mediators->map<game::MarathonWindowView>().toMediator<game::MarathonWindowMediator>();
        mediators->map<game::AdRewardWindowView>().toMediator<game::AdRewardWindowMediator>();
        mediators->map<game::AdRewardItemView>().toMediator<game::AdRewardItemMediator>();
        enterLocation(game::LocationType::MAP);
        // The first chain window loads the packs; the measured ones find them loaded.
        return openMarathon();
    }
    bool openMarathon() {
        const auto window = std::make_shared<game::MarathonWindowView>();
        windows->addWindow(window);
        const bool filled = until([&] { return window->rootClip() != nullptr; });
        display.render(surface.painter());
        windows->removeWindow(window);
        return filled;
    }
    std::shared_ptr<game::AdRewardWindowView> adReward() {
        platform::core::Value record = platform::core::Value::object();
        record.set("start_time", static_cast<double>(clock.nowMs()));
        record.set("current", 2);
        registry->open(game::GlobalConst::STORE_NAME)->set("ad_reward", record);
        windows->addWindow(std::make_shared<game::AdRewardWindowView>());
        return shown<game::AdRewardWindowView>();
    }
    void frame() {
        clock.advance(16);
        advance(0.016);
        loop->turn();
        display.render(surface.painter());
    }
};

void BM_AdRewardWindowFrame(benchmark::State& state) {
    RewardWorld world;
    const auto window = world.open() ? world.adReward() : nullptr;
    if (!window) {
        state.SkipWithError("the ad-reward window did not open");
        world.TearDown();
        return;
    }
    for (auto _ : state) world.frame();
    world.windows->closeAllWindows();
    world.frames(1);
    world.TearDown();
}
BENCHMARK(BM_AdRewardWindowFrame)->Name("frame")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MarathonWindowOpen(benchmark::State& state) {
    RewardWorld world;
    if (!world.open()) {
        state.SkipWithError("the daily login chain's window did not open");
        world.TearDown();
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(world.openMarathon());
    world.frames(1);
    world.TearDown();
}
BENCHMARK(BM_MarathonWindowOpen)->Name("open")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MarathonWindowFrame(benchmark::State& state) {
    RewardWorld world;
    if (!world.open()) {
        state.SkipWithError("the daily login chain's window did not open");
        world.TearDown();
        return;
    }
    drawGamePictures(world.dir / "app", world.dir / "storage");
    world.windows->addWindow(std::make_shared<game::MarathonWindowView>());
    if (!world.shown<game::MarathonWindowView>()) {
        state.SkipWithError("the daily login chain's window was not shown");
    } else {
        timeRunningFrames(state, world, "marathon");
    }
    world.windows->closeAllWindows();
    world.frames(1);
    world.TearDown();
}
BENCHMARK(BM_MarathonWindowFrame)->Name("marathon frame")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
