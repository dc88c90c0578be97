// The story's windows headless at 1334 x 750, over their window packs:
// - quest: a running frame of the harbour's quest 1.2 window over the map (the demo's own
//   case file: its two task targets with their pictures, the reward row and the button),
//   the tasks menu on the screen beside it;
// - case done: a running frame of the harbour case's newspaper page over the map while it
//   turns in, with its photo, then once it stands.
// Target for each: under 16.7 ms (with a plain full-screen pass timed beside it,
// ScreenReference.h).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "WindowFrame.h"
#include "game/asset/common/cases/CaseAssetList.h"
#include "game/command/room/RoomFlowFixture.h"
#include "game/model/cases/CaseItem.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/PlayerReadyLatch.h"
#include "game/notify/NtfAnimateQuestIcon.h"
#include "game/notify/NtfCaseCompleted.h"
#include "game/notify/NtfCaseLoaded.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "game/notify/NtfInterviewEnd.h"
#include "game/notify/NtfLocationRequest.h"
#include "game/notify/NtfNotHOGRoomOpened.h"
#include "game/notify/NtfPlayRoomProfileRequest.h"
#include "game/notify/NtfQuestTaskRequest.h"
#include "game/notify/NtfReadyChangeCase.h"
#include "game/notify/NtfRequestDeferredAssets.h"
#include "game/notify/NtfRoomOpenedPowerUps.h"
#include "game/notify/NtfScreenResized.h"
#include "game/notify/NtfShowMeHowRequested.h"
#include "game/notify/NtfUpdateMapPins.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/FaderEffector.h"
#include "game/view/controlMenu/TasksMenuFixture.h"
#include "game/view/controlMenu/tasksMenu/TaskImageMediators.h"
#include "game/view/controlMenu/tasksMenu/TaskImageViews.h"
#include "game/view/windows/cases/CaseDoneMediator.h"
#include "game/view/windows/cases/CaseDoneView.h"
#include "game/view/windows/quest/QuestDropItemMediator.h"
#include "game/view/windows/quest/QuestDropItemView.h"
#include "game/view/windows/quest/QuestWindowMediator.h"
#include "game/view/windows/quest/QuestWindowView.h"
#include "game/view/windows/quest/TaskTargetMediator.h"
#include "game/view/windows/quest/TaskTargetView.h"
#include "platform/core/Log.h"
#include "support/ContentDir.h"

namespace {

// Opens story windows in worlds built on the game's test fixtures and times their running frames.
// Each world's open() silences the log, sets up the fixture, installs the packs, maps
// notifications and mediators, and only then adds the window, so that everything the view relies
// on is in place. The benchmarks check what open() returns, time frames only if the window came
// up, and tear the world down in either case. Window layouts and the quest's story are read from
// the content folder as text; a file that cannot be opened reads as empty text.
std::string contentFile(const std::string& relative) {
    std::ifstream file(testsupport::contentDir() + "/" + relative);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

struct QuestWorld : taskstest::TasksMenuFixture {
    void TestBody() override {}
    template <class N>
    void mapOnce() {
        // The fixture may have mapped some of these already, so only the absent ones are added.
        if (!in.hasMapping<N>()) in.map<N>().asSingleton();
    }
    // Returns null when the story leaves no case profile mapped, when it has no quest with this
    // id, or when the window does not become ready. The caller must check before timing.
    std::shared_ptr<game::QuestWindowView> open(const std::string& id) {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        SetUp();
        mapOnce<game::NtfRoomOpenedPowerUps>();
        mapOnce<game::NtfNotHOGRoomOpened>();
        mapOnce<game::NtfUpdateMapPins>();
        mapOnce<game::NtfShowMeHowRequested>();
        mapOnce<game::NtfInterviewEnd>();
        // The mediators are mapped before the window is added, so that the window, its targets,
        // drop items and pictures can be given theirs as they appear.
        mediators->map<game::QuestWindowView>().toMediator<game::QuestWindowMediator>();
        mediators->map<game::TaskTargetView>().toMediator<game::TaskTargetMediator>();
        mediators->map<game::QuestDropItemView>().toMediator<game::QuestDropItemMediator>();
        mediators->map<game::TaskImageView>().toMediator<game::TaskImageMediator>();
        installPack("common/x1/window_quest.zip",
                    taskstest::json::parse(contentFile("ui/common/x1/window_quest.json")));
        drawGamePictures(dir / "app", dir / "storage");
        startStory(contentFile("project/harbour/_project.json"));
        // The case profile is looked for only after the story has started; without it there is no
        // case to take the quest from.
        if (!in.hasMapping<game::CaseProfile>()) return nullptr;
        const auto asset = quest(id);
        if (!asset) return nullptr;
        openMenu();
        auto window = std::make_shared<game::QuestWindowView>(asset);
        windows->addWindow(window);
        // Game time moves by 0.05 s per check, since the window gets ready only as the world
        // advances. The result is kept and decides what is returned after the extra second below.
        const bool ready = until([&] {
            advance(0.05);
            return window->isWindowReady();
        });
        // The slide in and the targets' pictures.
        advance(1);
        return ready ? window : nullptr;
    }
};

void BM_QuestWindowFrame(benchmark::State& state) {
    QuestWorld world;
    const auto window = world.open("1.2");
    if (!window) {
        // Marks the run as failed, so that frames of a map with no window over it are not reported
        // as the quest window's time.
        state.SkipWithError("quest 1.2's window did not open");
    } else {
        timeRunningFrames(state, world, "quest");
        // The window is closed and given a second of game time to leave before the world under it
        // is torn down.
        world.windows->closeAllWindows();
        world.advance(1);
    }
    world.TearDown();
}
// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
BENCHMARK(BM_QuestWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

struct CaseDoneWorld : roomflowtest::RoomFlowFixture {
    std::shared_ptr<game::CaseProfile> harbour;
    void TestBody() override {}
    std::shared_ptr<game::CaseDoneView> open() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        SetUp();
        for (const char* name : {"window_case_done", "splash", "interface_elems"})
            installPack(std::string("common/x1/") + name + ".zip",
                        windowtest::json::parse(contentFile("ui/common/x1/" + std::string(name) + ".json")));
        drawGamePictures(dir / "app", dir / "storage");
        // Each entry is the address of one instance of the same function template, so all share
        // one pointer type and can stand in a single list. The loop then calls each with this
        // world's injector.
        for (auto mapped : {&mapOnce<game::NtfCaseLoaded>, &mapOnce<game::NtfCaseCompleted>,
                            &mapOnce<game::NtfRequestDeferredAssets>, &mapOnce<game::NtfQuestTaskRequest>,
                            &mapOnce<game::NtfLocationRequest>, &mapOnce<game::NtfPlayRoomProfileRequest>,
                            &mapOnce<game::NtfReadyChangeCase>, &mapOnce<game::NtfScreenResized>,
                            &mapOnce<game::ActorInjector>})
            mapped(in);
        // Built by hand rather than by the injector, with a callback that does nothing. That is
        // why injectInto has to follow, after the notifications above are mapped, and why the
        // profile is then mapped as a value: whoever asks for the case profile gets this same
        // object.
        harbour = std::make_shared<game::CaseProfile>(
            std::make_shared<game::CaseItem>(common->caseAssetList()->getCase("case_1")),
            std::make_shared<game::PlayerReadyLatch>(), [] {});
        in.injectInto(harbour);
        in.map<game::CaseProfile>().toValue(harbour);
        mediators->map<game::CaseDoneView>().toMediator<game::CaseDoneMediator>();
        enterLocation(game::LocationType::MAP);
        windows->addWindow(std::make_shared<game::CaseDoneView>());
        return shown<game::CaseDoneView>();
    }
};

// Argument 0: the page while it turns in (its first 1.5 s); 1: the page standing.
void BM_CaseDoneWindowFrame(benchmark::State& state) {
    CaseDoneWorld world;
    const auto window = world.open();
    // The photo is checked as well as the page, since a page without its picture would draw less
    // and give a flattering time.
    if (!window || !window->photoImage()) {
        state.SkipWithError("the case-done page did not open");
    } else {
        // Two seconds take the page past its 1.5 s of turning in, so argument 1 times it at rest.
        // Argument 0 goes straight to the timing.
        if (state.range(0) == 1) world.advance(2);
        timeRunningFrames(state, world, "case-done-" + std::to_string(state.range(0)));
        world.windows->closeAllWindows();
        world.frames(1);
    }
    // This state belongs to the class and not to the world, so it would outlive this run and reach
    // the next argument's world. It is reset whether or not the page opened.
    game::FaderEffector::resetClassState();
    world.TearDown();
}
// The count is fixed because the turning in is short: left to choose, the library could run on
// long after it ended. At 60 frames a second, 60 frames make 1 s, inside the page's 1.5 s.
BENCHMARK(BM_CaseDoneWindowFrame)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
