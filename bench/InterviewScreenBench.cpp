// A frame of a running interview on the headless design screen (1334 × 750): the blurred
// back layer (a backdrop between the game's top and bottom frame panels), the control
// clip of the interview with its dialog panel and a line of text, and two figures in
// their character views, the listener darkened. The target is under 16.7 ms a frame.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/interviews/CharacterAsset.h"
#include "game/asset/uiElements/CharacterView.h"
#include "game/asset/uiElements/UICharactersPanel.h"
#include "game/asset/uiElements/UIDialogPanel.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/utils/ControlFixture.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/render/HeadlessSurface.h"

namespace {

using namespace game;
namespace pd = platform::display;

// The loader, the packs and the stage of the control tests, set up once for the run.
struct InterviewStage : controltest::ControlFixture {
    void TestBody() override {}
};

void BM_InterviewFrame(benchmark::State& state) {
    InterviewStage fixture;
    fixture.SetUp();
    TweenAnimationUtils::useJuggler(&fixture.display.juggler());
    for (const char* pack : {"control_dialog", "character_inspector_vera"}) {
        std::ifstream description(std::string(KESTROVA_CONTENT_DIR) + "/ui/common/x1/" + pack + ".json");
        fixture.installPack(std::string("common/x1/") + pack + ".zip", nlohmann::json::parse(description));
    }
    auto refer = std::make_shared<loadertest::TestRefer>(std::vector<ResourceParam>{
        {"app:/common/x1/control_dialog.zip", ResourceType::UI_LIBRARY, std::nullopt, false, false}});
    fixture.assets->registerRefer(refer);
    if (!fixture.until([&] { return refer->calls == 1; })) {
        state.SkipWithError("the interview pack did not load");
        return;
    }
    const auto library = std::static_pointer_cast<UIResourceItem>(refer->received.begin()->second)->library();

    auto back = std::make_shared<pd::Sprite>();
    auto backdrop = std::make_shared<pd::Quad>(1334, 610, 0x6b5a48);
    backdrop->setY(60);
    back->addChild(backdrop);
    const auto top = library->createClip("control_top_panel");
    const auto bottom = library->createClip("control_bottom_panel");
    bottom->setY(670);
    back->addChild(top);
    back->addChild(bottom);
    back->setFilter(std::make_shared<pd::BlurFilter>(1, 1, 1));
    fixture.display.stage().addChild(back);

    const auto clip = library->createClip("control_interview");
    fixture.display.stage().addChild(clip);
    auto* dialog = dynamic_cast<UIDialogPanel*>(clip->getChildByName("dialog-panel"));
    auto* characters = dynamic_cast<UICharactersPanel*>(clip->getChildByName("characters_panel"));
    if (!dialog || !characters) {
        state.SkipWithError("the interview clip has no dialog or characters panel");
        return;
    }
    const auto figure = [&](const std::string& name) {
        return std::make_shared<CharacterAsset>(
            fixture.root, platform::core::Value::fromJson(
                              R"({"name": ")" + name +
                              R"(", "characterSource": "app:/common/x1/character_inspector_vera.zip"})"));
    };
    const auto speaker = figure("inspector_vera");
    const auto listener = figure("dockmaster_oleg");
    characters->addCharacter(speaker, 1);
    dialog->addCharacter(*speaker, 1);
    characters->addCharacter(listener, 0);
    dialog->addCharacter(*listener, 0);
    characters->bringupCharacter(speaker);
    if (!fixture.until([&] {
            return characters->viewOf(speaker)->clip() != nullptr &&
                   characters->viewOf(listener)->clip() != nullptr;
        })) {
        state.SkipWithError("the figures did not load");
        return;
    }
    for (int i = 0; i < 60; ++i) fixture.display.advanceTime(1.0 / 60);
    if (UITextField* text = dialog->messageText()) text->setText("Where were you on the night of the storm?");

    platform::render::HeadlessSurface surface(1334, 750);
    platform::render::Painter& painter = surface.painter();
    fixture.display.render(painter);
    surface.present();
    for (auto _ : state) {
        fixture.display.advanceTime(1.0 / 60);
        fixture.display.render(painter);
        surface.present();
    }
    fixture.display.stage().removeChildren(0, -1, true);
    TweenAnimationUtils::useJuggler(nullptr);
    fixture.TearDown();
}
// Real time: the rasteriser runs on its own threads.
BENCHMARK(BM_InterviewFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
