/*
 * Builds on the asset loader fixture by mapping what UI packs and control mediators ask the
 * injector for, then sets a mediator map to watch the display's stage. Tests install a generated
 * pack, load it through the returned address and add controls to the stage. Teardown undoes this
 * in reverse.
 */
#include "ControlFixture.h"

namespace controltest {

ControlFixture::ControlFixture() = default;
ControlFixture::~ControlFixture() = default;

void ControlFixture::SetUp() {
    LoaderFixture::SetUp();
    root->inject(in);
    in.map<game::AssetEnvironmentRoot>().toValue(root);
    factory->registerClass<TestButton>("test_button");
    in.map<game::UIFactory>().toValue(factory);
    in.map<game::ScreenSize>().toValue(std::make_shared<game::ScreenSize>());
    in.map<game::NtfShowMeQuestPanel>().asSingleton();
    in.map<game::NtfDeactivateStep>().asSingleton();
    in.map<game::NtfSendGlobalTutorPoint>().asSingleton();
    in.map<game::NtfConditionTargetCLicked>().asSingleton();
    in.map<game::NtfTutorPointerRequest>().asSingleton();
    in.map<game::NtfShowTutorItem>().asSingleton();
    in.map<game::NtfTutorialStepRequest>().asSingleton();
    tree = std::make_unique<platform::display::StageViewTree>(display.stagePtr());
    mediators = std::make_unique<platform::mvc::MediatorMap>(in);
    mediators->watch(*tree);
}

void ControlFixture::TearDown() {
    // The mediator map watches the tree, so it goes first, and both go before the base fixture is
    // torn down.
    mediators.reset();
    tree.reset();
    content::releaseDrawingCaches();
    LoaderFixture::TearDown();
}

auto ControlFixture::installPack(const std::string& relative, const json& description) -> std::string {
    const auto bytes = packBytes(description);
    const auto file = dir / "app" / relative;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the whole pack is on disk
    // before its address is returned.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return "app:/" + relative;
}

auto ControlFixture::packBytes(const json& description) -> std::vector<uint8_t> {
    return content::UIPackBuilder::build(description, "test pack", content::RoomScoreFont::fontFolders());
}

}  // namespace controltest
