// A frame of a running interview on the headless design screen (1334 × 750): the blurred
// back layer (a backdrop between the game's top and bottom frame panels), the control
// clip of the interview with its dialog panel and a line of text, and two figures in
// their character views, the listener darkened. The target is under 16.7 ms a frame.
// Beside it, a running frame of the heroine's dialog window (her remark over the screen:
// the window's pack, her figure and the line), opened through the windows list, with a
// plain full-screen pass timed beside it (ScreenReference.h).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "WindowFrame.h"
#include "game/asset/common/interviews/CharacterAsset.h"
#include "game/asset/uiElements/CharacterView.h"
#include "game/asset/uiElements/UICharactersPanel.h"
#include "game/asset/uiElements/UIDialogPanel.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/model/cases/CaseModelFixture.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/CasesList.h"
#include "game/model/data/Statistics.h"
#include "game/model/text/LocalizationController.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/laboratory/interview/InterviewWindowMediator.h"
#include "game/view/laboratory/interview/InterviewWindowView.h"
#include "game/view/utils/ControlFixture.h"
#include "game/view/windows/WindowFixture.h"
#include "platform/core/Log.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/DeliveredItems.h"

namespace {

using namespace game;
namespace pd = platform::display;

// The loader, the packs and the stage of the control tests, set up once for the run.
struct InterviewStage : controltest::ControlFixture {
    // Empty because GoogleTest's pure virtual body must be defined before the fixture can be
    // created by hand.
    void TestBody() override {}
};

// Builds the scene in steps that depend on each other: packs, library, blurred back layer,
// interview clip, figures, text. Only the loop at the end is timed. The waits in between are
// needed because the library and the figures' clips arrive later than they are asked for.
void BM_InterviewFrame(benchmark::State& state) {
    InterviewStage fixture;
    fixture.SetUp();
    TweenAnimationUtils::useJuggler(&fixture.display.juggler());
    // The packs are installed before the refer below asks for one. Both figures use the
    // inspector's pack, so two packs are enough for the scene.
    for (const char* pack : {"control_dialog", "character_inspector_vera"}) {
        std::ifstream description(std::string(KESTROVA_CONTENT_DIR) + "/ui/common/x1/" + pack + ".json");
        fixture.installPack(std::string("common/x1/") + pack + ".zip", nlohmann::json::parse(description));
    }
    // Requests the one pack as a UI library and waits until the refer has been called once. The
    // result is in received after that, so begin() must not be read any earlier.
    auto refer = std::make_shared<loadertest::TestRefer>(std::vector<ResourceParam>{
        {"app:/common/x1/control_dialog.zip", ResourceType::UI_LIBRARY, std::nullopt, false, false}});
    fixture.assets->registerRefer(refer);
    if (!fixture.until([&] { return refer->calls == 1; })) {
        state.SkipWithError("the interview pack did not load");
        return;
    }
    // The cast isn't checked at run time. It holds because the single resource requested above has
    // the type UI_LIBRARY.
    const auto library = std::static_pointer_cast<UIResourceItem>(refer->received.begin()->second)->library();

    auto back = std::make_shared<pd::Sprite>();
    // The backdrop fills the gap between the panels: from y 60 it is 610 high and ends at 670,
    // where the bottom panel is placed, leaving 80 of the 750 for that panel.
    auto backdrop = std::make_shared<pd::Quad>(1334, 610, 0x6b5a48);
    backdrop->setY(60);
    back->addChild(backdrop);
    const auto top = library->createClip("control_top_panel");
    const auto bottom = library->createClip("control_bottom_panel");
    bottom->setY(670);
    back->addChild(top);
    back->addChild(bottom);
    // The filter sits on the parent, so the backdrop and both panels are blurred together as one
    // layer.
    back->setFilter(std::make_shared<pd::BlurFilter>(1, 1, 1));
    // Added before the interview clip, so the clip is drawn over the blurred layer.
    fixture.display.stage().addChild(back);

    const auto clip = library->createClip("control_interview");
    fixture.display.stage().addChild(clip);
    // The cast gives null both when the child is missing and when it has another type, so one
    // check below covers either. The pointers don't own the panels: they are usable only as long
    // as the clip keeps its children.
    auto* dialog = dynamic_cast<UIDialogPanel*>(clip->getChildByName("dialog-panel"));
    auto* characters = dynamic_cast<UICharactersPanel*>(clip->getChildByName("characters_panel"));
    if (!dialog || !characters) {
        state.SkipWithError("the interview clip has no dialog or characters panel");
        return;
    }
    // The figures differ only in name. They share one character pack, so no second one has to be
    // installed for the dockmaster.
    const auto figure = [&](const std::string& name) {
        return std::make_shared<CharacterAsset>(
            fixture.root, platform::core::Value::fromJson(
                              R"({"name": ")" + name +
                              R"(", "characterSource": "app:/common/x1/character_inspector_vera.zip"})"));
    };
    const auto speaker = figure("inspector_vera");
    const auto listener = figure("dockmaster_oleg");
    // Each figure goes to both panels with the same second argument, 1 for the speaker and 0 for
    // the listener. The two panels must agree on it.
    characters->addCharacter(speaker, 1);
    dialog->addCharacter(*speaker, 1);
    characters->addCharacter(listener, 0);
    dialog->addCharacter(*listener, 0);
    // Called once both figures are in the panel, so the speaker is brought up with the listener
    // already there.
    characters->bringupCharacter(speaker);
    // A view has no clip until its pack is loaded. Without this wait the loop could time frames
    // with figures missing.
    if (!fixture.until([&] {
            return characters->viewOf(speaker)->clip() != nullptr &&
                   characters->viewOf(listener)->clip() != nullptr;
        })) {
        state.SkipWithError("the figures did not load");
        return;
    }
    // Sixty steps of 1/60 make one second of display time, so movements started by the set-up can
    // run before the timing starts.
    for (int i = 0; i < 60; ++i) fixture.display.advanceTime(1.0 / 60);
    // The field may be absent. The frames are then still timed, but without a line of text.
    if (UITextField* text = dialog->messageText()) text->setText("Where were you on the night of the storm?");

    platform::render::HeadlessSurface surface(1334, 750);
    platform::render::Painter& painter = surface.painter();
    // One frame is drawn and presented untimed, so work done only on the first drawing stays out
    // of the figure.
    fixture.display.render(painter);
    surface.present();
    for (auto _ : state) {
        // Display time moves by a fixed 1/60 second a pass, however long the pass really takes, so
        // the animation's steps don't depend on the machine's speed.
        fixture.display.advanceTime(1.0 / 60);
        fixture.display.render(painter);
        surface.present();
    }
    // The stage is emptied while the surface and painter still exist, and the juggler is taken
    // back before the fixture that owns the display is torn down.
    fixture.display.stage().removeChildren(0, -1, true);
    TweenAnimationUtils::useJuggler(nullptr);
    fixture.TearDown();
}
// Real time: the rasteriser runs on its own threads.
BENCHMARK(BM_InterviewFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The game's dialog window and heroine packs over a loaded case whose characters are the
// heroine and the dockmaster.
struct DialogStage : windowtest::WindowFixture {
    testsupport::DeliveredItems delivered;
    // Held by pointer because it can be made only in start, after SetUp. stop resets it last, when
    // the windows and the fixture's own parts are done with.
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    void TestBody() override {}
    // Returns true only if the list holds exactly one case and that case's records have arrived.
    // The caller must call stop after either result.
    bool start() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        SetUp();
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        LocalizationController::resetClassState();
        Statistics::init();
        // The display is a member of the fixture, so the shared pointer gets a deleter that does
        // nothing. Otherwise releasing the mapping would delete an object that isn't on the heap
        // by itself.
        in.map<pd::DisplayList>().toValue(
            std::shared_ptr<pd::DisplayList>(&display, [](pd::DisplayList*) {}));
        in.getInstance<ScreenSize>()->inject(in);
        mediators->map<InterviewWindowView>().toMediator<InterviewWindowMediator>();
        for (const char* pack : {"window_dialog", "control_dialog", "character_inspector_vera"}) {
            std::ifstream description(std::string(KESTROVA_CONTENT_DIR) + "/ui/common/x1/" + pack + ".json");
            installPack(std::string("common/x1/") + pack + ".zip", nlohmann::json::parse(description));
        }
        testsupport::mapCaseModel(in, static_cast<double>(clock.nowMs()));
        // The case's project file is written before the case list is registered, so it is in place
        // when the records are looked for. Its folder, case_1, is the src given in the list below.
        write(dir / "storage/case_1/_project.json", R"({"data": {"character": [
            {"name": "inspector_vera", "characterSource": "app:/common/x1/character_inspector_vera.zip"},
            {"name": "dockmaster_oleg", "characterSource": "app:/common/x1/character_inspector_vera.zip"}]}})");
        // The list of cases is handed over as an already finished resource, so no download of it
        // has to be waited for.
        in.getInstance<CommonAssets>()->resourcesComplete(
            {{CommonAssets::PROJECT_ALIAS,
              delivered.make<RequestJsonResourceItem>(
                  "app-storage:/common/_project.json", ResourceType::REQUEST_JSON,
                  R"({"data": {"case": [{"name": "case_1", "src": "case_1"}]}})")}});
        const auto cases = in.getInstance<CasesList>();
        cases->register_();
        // The size is tested first, so element 0 is read only when there is one. The records may
        // come later, hence the wait.
        return cases->casesProfiles().size() == 1 &&
               until([&] { return cases->casesProfiles()[0]->records() != nullptr; });
    }
    // Also runs after a failed start. Twenty steps of 0.1 give the closing windows two seconds
    // before TearDown, and the class-wide state is reset after it, so nothing carries over to a
    // later run.
    void stop() {
        windows->closeAllWindows();
        for (int i = 0; i < 20; ++i) advance(0.1);
        TearDown();
        LocalizationController::resetClassState();
        Statistics::disconnect();
        registry.reset();
    }
};

void BM_DialogWindowFrame(benchmark::State& state) {
    DialogStage stage;
    if (!stage.start()) {
        state.SkipWithError("the case did not load");
        stage.stop();
        return;
    }
    // A single line spoken by inspector_vera, which must be one of the character names in the
    // project file that start writes.
    const auto window = std::make_shared<InterviewWindowView>(
        std::vector<DialogLine>{{"", "topic", "inspector_vera", "replic_1"}}, nullptr, "", "");
    stage.windows->addWindow(window);
    // The window must be loaded before its readiness is asked for. Each check moves the fixture on
    // by 0.05 seconds, since a window that waits for time to pass would never become ready by
    // polling alone.
    const bool ready = stage.loaded(*window) && stage.until([&] {
        stage.advance(0.05);
        return window->isWindowReady();
    });
    // The figure's entrance.
    for (int i = 0; i < 20; ++i) {
        // The fixture and the display are both moved on, 20 steps of 0.1 seconds each, so two
        // seconds pass before the first timed frame.
        stage.advance(0.1);
        stage.display.advanceTime(0.1);
    }
    // A failure is reported without returning, so stop below still closes and tears down what was
    // opened.
    if (!ready) {
        state.SkipWithError("the dialog window did not open");
    } else {
        timeRunningFrames(state, stage, "dialog");
    }
    stage.stop();
}
BENCHMARK(BM_DialogWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
