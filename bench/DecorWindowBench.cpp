// The decor windows headless at 1334 x 750, over the demo's window packs:
// - open: the decor window of a three-level piece added, its pack (already held) filled,
//   slid in and its row of three previews built, then taken off again (target under 20 ms);
// - tick: one second of the upgrade window's countdown, its time and price texts written
//   again (target under 50 µs);
// - frame: a running frame of the decor window of a three-level piece standing with its row
//   of previews (argument 0), or of the upgrade window of an upgrading piece with its
//   countdown (argument 1), drawn (target under 16.7 ms, with a plain full-screen pass timed
//   beside it, ScreenReference.h).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "WindowFrame.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/dataStorage/table/DecorTableRecord.h"
#include "game/model/playerRoom/Decor.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/windows/WindowsList.h"
#include "game/view/playerRoom/PlayerRoomFixture.h"
#include "game/view/playerRoom/windows/DecorWindowViews.h"
#include "platform/core/Log.h"
#include "platform/render/HeadlessSurface.h"

namespace {

using playerroomtest::json;

json pieces() {
    json levels = json::array();
    for (int n = 1; n <= 3; ++n)
        levels.push_back({{"name", std::to_string(n)},
                          {"unlockLevel", 1},
                          {"price", 10},
                          {"comfortCount", 2},
                          {"upgradeTime", 600}});
    return json::array({{{"name", "lamp"}, {"upgrades", {{"upgradelevel", levels}}}},
                        {{"name", "sofa"}, {"upgrades", {{"upgradelevel", levels}}}}});
}

struct World : playerroomtest::PlayerRoomFixture {
    void TestBody() override {}
};

struct Run {
    platform::render::HeadlessSurface surface{1334, 750};
    World world;
    bool ready = false;

    Run() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        world.SetUp();
        world.startDecor(pieces());
        world.in.getInstance<game::UserSoftCurrencyValue>()->appendSoftCurrencyValue(1000);
        // Once, so that the pack is held by the loader for the measured openings.
        ready = open();
    }
    ~Run() { world.TearDown(); }

    bool open() {
        const auto window = std::make_shared<game::WindowDecorView>(world.piece("lamp"));
        world.windows->addWindow(window);
        const bool loaded = world.until([&] { return window->rootClip() != nullptr; });
        // The slide-in, after which the row is built.
        world.play(0.85);
        world.display.render(surface.painter());
        world.windows->removeWindow(window);
        return loaded;
    }
};

void BM_DecorWindowOpen(benchmark::State& state) {
    Run run;
    if (!run.ready) {
        state.SkipWithError("the decor window did not open");
        return;
    }
    for (auto _ : state)
        if (!run.open()) state.SkipWithError("the decor window did not open again");
}
BENCHMARK(BM_DecorWindowOpen)->Name("open")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DecorWindowTick(benchmark::State& state) {
    Run run;
    const auto sofa = run.world.piece("sofa");
    if (!run.ready || !sofa->startUpgrade()) {
        state.SkipWithError("the upgrade did not start");
        return;
    }
    const auto window = std::make_shared<game::WindowDecorUpgradeView>(sofa);
    run.world.windows->addWindow(window);
    if (!run.world.until([&] { return window->rootClip() != nullptr; })) {
        state.SkipWithError("the upgrade window did not open");
        return;
    }
    run.world.play(0.85);
    const auto shown = [&] {
        auto* slots = dynamic_cast<platform::display::DisplayObjectContainer*>(
            window->rootClip()->getChildByName("panel_slots"));
        auto* arrow =
            slots ? dynamic_cast<platform::display::DisplayObjectContainer*>(slots->getChildByName("arrow"))
                  : nullptr;
        auto* label = arrow ? dynamic_cast<game::UITextField*>(arrow->getChildByName("label")) : nullptr;
        return label ? label->text() : std::string();
    };
    const std::string before = shown();
    run.world.clock.advance(1000);
    sofa->timerChangedSignal().dispatch();
    if (shown() == before) {
        state.SkipWithError("the countdown is not drawn");
        return;
    }
    for (auto _ : state) {
        // A second on, so that both texts change as they do once a second.
        run.world.clock.advance(1000);
        if (sofa->remainingTime() < 60000) {
            state.PauseTiming();
            sofa->record()->setUpgradeStartTime(static_cast<double>(run.world.clock.nowMs()));
            state.ResumeTiming();
        }
        sofa->timerChangedSignal().dispatch();
    }
    run.world.windows->removeWindow(window);
}
BENCHMARK(BM_DecorWindowTick)->Name("tick")->Unit(benchmark::kMicrosecond);

void BM_DecorWindowFrame(benchmark::State& state) {
    Run run;
    const auto sofa = run.world.piece("sofa");
    if (!run.ready || (state.range(0) == 1 && !sofa->startUpgrade())) {
        state.SkipWithError("the decor window did not open");
        return;
    }
    drawGamePictures(run.world.dir / "app", run.world.dir / "storage");
    std::shared_ptr<game::BaseWindowView> window;
    if (state.range(0) == 1)
        window = std::make_shared<game::WindowDecorUpgradeView>(sofa);
    else
        window = std::make_shared<game::WindowDecorView>(run.world.piece("lamp"));
    run.world.windows->addWindow(window);
    if (!run.world.until([&] { return window->rootClip() != nullptr; })) {
        state.SkipWithError("the decor window did not open");
        return;
    }
    run.world.play(0.85);
    timeRunningFrames(state, run.world, "decor-" + std::to_string(state.range(0)));
    run.world.windows->removeWindow(window);
}
// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
BENCHMARK(BM_DecorWindowFrame)->Name("frame")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
