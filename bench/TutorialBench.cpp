// The tutorials: the controller building 30 tutorials from their records, one step request
// heard by 10 running tutorials whose steps wait for their windows, a display-target request
// over the items of the pier's room, and a frame of the pier's room screen drawn headless at
// 1334 x 750 under a step view with its spot, an arrow and a hint.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/model/profile/EnergyFixture.h"
#include "game/model/room/IPlayRoomItemInfo.h"
#include "game/model/targetRequest/DisplayTargetConditionParams.h"
#include "game/model/tutorials/TutorialControllerImpl.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfConditionUpdate.h"
#include "game/notify/NtfDeactivateStep.h"
#include "game/notify/NtfManualConditionTargetCLicked.h"
#include "game/notify/NtfPlayRoomItemFound.h"
#include "game/notify/NtfPlayRoomPowerupActivated.h"
#include "game/notify/NtfPlayRoomReady.h"
#include "game/notify/NtfQuestStarted.h"
#include "game/notify/NtfRequestFirstTimePlay.h"
#include "game/notify/NtfResetTutorProgress.h"
#include "game/notify/NtfRoomItemNameFilter.h"
#include "game/notify/NtfSaveTutorState.h"
#include "game/notify/NtfTutorZoomed.h"
#include "game/notify/NtfTutorialCompleted.h"
#include "game/notify/NtfTutorialStepCompleted.h"
#include "game/notify/NtfTutorialStepReady.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/utils/Links.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/hint/HinterView.h"
#include "game/view/room/RoomView.h"
#include "game/view/room/screen/RoomScreenFixture.h"
#include "game/view/room/screen/RoomScreenView.h"
#include "game/view/targetRequest/DisplayTargetRequestHandler.h"
#include "game/view/targetRequest/IDisplayTargetsList.h"
#include "game/view/tutorial/StackStepView.h"
#include "platform/core/Log.h"
#include "platform/render/HeadlessSurface.h"

namespace {

// `count` tutorials of three window steps each; those below `started` start at level 1,
// the others wait for level 99.
std::string project(int count, int started) {
    std::string tutorials;
    // With project(10, 10) every tutorial gets the value "1"; with project(30, 0) no index is
    // below 0, so all thirty get "99".
    for (int i = 0; i < count; ++i) {
        const std::string name = "tutor_" + std::to_string(i);
        std::string steps;
        for (int s = 1; s <= 3; ++s) {
            // The id joins tutorial and step, such as "tutor_4_2" with the location
            // "window_tutor_4_2", so no two steps of the whole project share a window or a
            // highlight target.
            const std::string id = name + "_" + std::to_string(s);
            steps +=
                std::string(s > 1 ? "," : "") + R"({"name": ")" + std::to_string(s) +
                R"(", "saveAfterComplete": true, "completionState": {"condition": {"type": "action", "id": ")" +
                id + R"(", "location": "window_)" + id + R"("}, "highlight": {"type": "ui", "id": [")" + id +
                R"("]}}})";
        }
        // The std::string around the comma is needed: two plain character pointers can't be joined
        // with +.
        tutorials += std::string(i ? "," : "") + R"({"name": ")" + name +
                     R"(", "onEvent": {"type": "level", "status": "started", "value": ")" +
                     (i < started ? "1" : "99") + R"("}, "step": [)" + steps + "]}";
    }
    return R"({"data": {
  "town": [{"name": "first_town"}],
  "playerProfile": {"health": 60, "softCurrency": 500, "hardCurrency": 20},
  "userLevel": [{"name": "1", "experience": 50}, {"name": "2", "experience": 100}],
  "item": [
    {"name": "soft", "image": "items/soft.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "hard", "image": "items/hard.png", "limit": 2000000000, "hideInDrop": true}
  ],
  "tutorial": [)" +
           tutorials + "]}}";
}

// The player state with the tutorial notifications and the controller as the game maps them.
struct World : profiletest::EnergyFixture {
    std::string text;
    explicit World(std::string projectText) : text(std::move(projectText)) {}
    void TestBody() override {}
    // Maps each listed type as a singleton unless the injector already has it, so a mapping made
    // by the base fixture is kept. The fold runs from left to right, and void() gives both
    // branches of the conditional the same type.
    template <class... N>
    void mapShared() {
        ((in.hasMapping<N>() ? void() : in.map<N>().template asSingleton()), ...);
    }
    void SetUp() override {
        // Set before the base SetUp(), so that whatever the base builds from the project text sees
        // these tutorials.
        project = text.c_str();
        EnergyFixture::SetUp();
        mapShared<game::NtfTutorialStepReady, game::NtfTutorialStepCompleted, game::NtfTutorialCompleted,
                  game::NtfTutorialStepRequest, game::NtfDeactivateStep, game::NtfConditionTargetCLicked,
                  game::NtfManualConditionTargetCLicked, game::NtfResetTutorProgress,
                  game::NtfRequestFirstTimePlay, game::NtfSaveTutorState, game::NtfQuestStarted,
                  game::NtfPlayRoomReady, game::NtfPlayRoomItemFound, game::NtfTutorZoomed,
                  game::NtfConditionUpdate, game::NtfRoomItemNameFilter, game::NtfPlayRoomPowerupActivated,
                  game::ActorInjector>();
        in.map<game::TutorialController>().toSingleton<game::TutorialControllerImpl>();
        // Level 1 is stored before start(), which is the level that the tutorials below `started`
        // ask for; those that ask for 99 stay out of reach.
        storeProfile({{"level", 1}});
        start();
    }
    // The static cast is unchecked and holds because SetUp() and rebuild() both map the same
    // implementation. Don't keep the reference across rebuild(), which drops the mapping it came
    // from.
    game::TutorialControllerImpl& controller() {
        return static_cast<game::TutorialControllerImpl&>(*in.getInstance<game::TutorialController>());
    }
    void rebuild() {
        // remove() comes first, while the mapping still leads to the old controller; after unmap()
        // there would be no way to reach it from here. The new mapping is then ready for the next
        // controller() call.
        controller().remove();
        in.unmap<game::TutorialController>();
        in.map<game::TutorialController>().toSingleton<game::TutorialControllerImpl>();
    }
};

void BM_TutorialsBuild(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    // None of the thirty can start at level 1, so the time is that of building tutorials and not
    // of running them.
    World world(project(30, 0));
    world.SetUp();
    world.controller();
    for (auto _ : state) {
        // Taking down the old controller and mapping the new one are left out of the time; the
        // lookup through controller() after the resume is what is measured.
        state.PauseTiming();
        world.rebuild();
        state.ResumeTiming();
        benchmark::DoNotOptimize(world.controller().tutorials().size());
    }
    state.counters["tutorials"] = static_cast<double>(world.controller().tutorials().size());
    world.controller().remove();
    world.TearDown();
}
BENCHMARK(BM_TutorialsBuild)->Unit(benchmark::kMicrosecond);

void BM_StepRequest(benchmark::State& state) {
    platform::core::Log::setLevel(platform::core::LogLevel::Off);
    // All ten tutorials match the stored level 1. Nothing in the loop opens a window, so their
    // steps go on waiting from one dispatch to the next.
    World world(project(10, 10));
    world.SetUp();
    const auto request = world.in.getInstance<game::NtfTutorialStepRequest>();
    for (auto _ : state) request->dispatch();
    // Shows how many listeners each dispatch reached, so a time taken over too few of them can be
    // noticed.
    state.counters["listeners"] = static_cast<double>(request->listenerCount());
    world.controller().remove();
    world.TearDown();
}
BENCHMARK(BM_StepRequest)->Unit(benchmark::kMicrosecond);

struct Room : roomscreentest::RoomScreenFixture {
    void TestBody() override {}
};

// Opens the pier for one benchmark and tears it down on every way out, early returns included.
// Members go in reverse order after the destructor's body: `room` is released after TearDown(),
// and the surface outlives the world drawn on it.
struct RoomRun {
    platform::render::HeadlessSurface surface{1334, 750};
    Room world;
    std::shared_ptr<game::RoomView> room;

    RoomRun() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        world.SetUp();
        world.openPier();
        // `room` stays null when there is no screen or its clip is of another type; the benchmarks
        // test it and skip instead of running on nothing.
        if (world.screen) room = std::dynamic_pointer_cast<game::RoomView>(world.screen->roomClip());
    }
    ~RoomRun() { world.TearDown(); }
};

// The request a search step makes: the room item of the same name and stack flag.
void BM_TargetRequest40(benchmark::State& state) {
    RoomRun run;
    if (!run.room || !run.room->displayTargetRequestHandler()) {
        state.SkipWithError("the pier did not open");
        return;
    }
    const auto items = run.world.info()->availableItems();
    // back() on an empty list is undefined, so this check must stay ahead of it.
    if (items.empty()) {
        state.SkipWithError("the pier has no items to find");
        return;
    }
    const std::shared_ptr<game::IPlayRoomItemInfo> target = items.back();
    // The lambda holds its own shared pointer to the target, which keeps the item alive as long as
    // the params.
    game::IDisplayTargetRequest::Params params{std::make_shared<game::DisplayTargetConditionParams>(
        target, [target](const game::DisplayTargetCandidate& candidate) {
            // The candidate is a variant: get_if gives null when it holds another kind of target,
            // and the second test covers a null item pointer inside it. Items are compared by name
            // and stack flag, not by identity, so several can match.
            const auto* const* info = std::get_if<const game::IPlayRoomItemInfo*>(&candidate);
            return info && *info && (*info)->name() == target->name() &&
                   (*info)->inStack() == target->inStack();
        })};
    size_t found = 0;
    for (auto _ : state) {
        const auto list = run.room->displayTargetRequestHandler()->getDisplayTargetsList(params);
        // A null list counts as 0 found. The value of the last pass is the one reported.
        found = list ? list->list().size() : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
    state.counters["room_items"] = static_cast<double>(run.world.info()->allItems().size());
}
BENCHMARK(BM_TargetRequest40)->Unit(benchmark::kMicrosecond);

void BM_RoomFrameWithStep(benchmark::State& state) {
    RoomRun run;
    if (!run.room) {
        state.SkipWithError("the pier did not open");
        return;
    }
    const auto step = std::make_shared<game::StackStepView>(nullptr);
    // The spot's area is given the same size as the surface, 1334 x 750; change the two together.
    step->addSpot(run.surface.painter(), 1334, 750);
    const auto arrow =
        std::make_shared<game::AnimatedWindowView>(game::Links::ARROW, true, nullptr, "bottom", true);
    arrow->setPosition(640, 500);
    step->addChild(arrow);
    const auto hint = std::make_shared<game::HinterView>("", "Tap the item from the list.", 700, 420);
    step->addChild(hint);
    run.world.display.stage().addChild(step);
    // One second is played before timing, so work done in the first frames after the step is added
    // stays out of the result.
    run.world.play(1.0);
    for (auto _ : state) {
        // A measured frame is all three parts: advancing the world by 1/30 s, rendering the stage
        // and presenting the surface.
        run.world.play(1.0 / 30);
        run.world.display.render(run.surface.painter());
        run.surface.present();
    }
    // A 0 here means that the arrow had no movie, so the frame time doesn't include drawing one.
    state.counters["arrow_loaded"] = arrow->movie() ? 1 : 0;
    // The step leaves the stage while the world still stands; `run` tears it down only when the
    // function returns.
    step->removeFromParent(true);
}
// Wall-clock time is used, so waiting and work on other threads would count too, which the CPU
// time of this thread would leave out.
BENCHMARK(BM_RoomFrameWithStep)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
