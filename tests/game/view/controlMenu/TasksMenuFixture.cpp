/*
 * Sets up the tasks menu for its tests and holds the helpers that drive it and read it. SetUp maps
 * the story's services and then puts the doubles in place, and writes the animations and the
 * window pack as files. A test calls startStory, may add side quests with quests, then calls
 * openMenu, which returns once all tiles are loaded. From there rebuild and advance move the menu
 * on, and tiles, rows, scroll and arrow look into it.
 */
#include "TasksMenuFixture.h"

namespace taskstest {

TasksMenuFixture::TasksMenuFixture() = default;
TasksMenuFixture::~TasksMenuFixture() = default;

void TasksMenuFixture::SetUp() {
    HudFixture::SetUp();
    // The state belongs to the class and outlives a fixture, so it is reset here and again in
    // TearDown.
    game::ServerAPI::resetClassState();
    in.map<game::NtfAtlasItemRemoved>().asSingleton();
    in.map<game::Atlases>().asSingleton();
    in.getInstance<game::Atlases>()->register_();
    storytest::mapStoryNotifications(in);
    in.map<game::NtfSnetchenItemPurchased>().asSingleton();
    in.map<game::NtfAnimateQuestIcon>().asSingleton();
    // The command map is owned by wiring. The empty deleter lets the injector hold a shared
    // pointer to it without deleting it a second time.
    in.map<platform::mvc::CommandMap>().toValue(
        std::shared_ptr<platform::mvc::CommandMap>(wiring.commands.get(), [](auto*) {}));
    // A mediator map of its own for the injector to hand out, mapped before the case configuration
    // runs. The menu's views are registered further down with mediators, the map of the base
    // fixture.
    caseMediators = std::make_shared<platform::mvc::MediatorMap>(in);
    in.map<platform::mvc::MediatorMap>().toValue(caseMediators);
    // Has to run before the doubles are mapped: they replace the tutorials and side quests mapped
    // until then, and so have the last word.
    in.instantiate<game::CaseConfig>()->configure();
    in.unmap<game::TutorialController>();
    in.map<game::TutorialController>().toValue(tutors);
    in.unmap<game::SideQuests>();
    in.map<game::SideQuests>().toValue(side);
    in.map<game::QuestWindowFactory>().toValue(questWindows);
    in.map<game::DailyQuestTimer>().toValue(daily);
    mediators->map<game::TasksMenuView>().toMediator<game::TasksMenuMediator>();
    mediators->map<game::TaskView>().toMediator<game::TaskMediator>();
    mediators->map<game::AnimatedWindowView>().toMediator<game::AnimatedWindowMediator>();
    for (const char* name : {"exclamation_animated_vanim", "quest_done_icon_animated_vanim",
                             "arrow_yellow_animated_vanim", "arrow_blue_animated_vanim"})
        installAnimation(name);
    // The file that the QuestWindow double names as its pack.
    installPack("win/test.zip", windowtest::windowPack());
}

void TasksMenuFixture::TearDown() {
    // Null when the test never opened the menu. Otherwise the menu leaves the stage and is
    // disposed while the services it uses are still mapped.
    if (menu) {
        display.stage().removeChild(menu.get());
        menu->dispose();
        menu.reset();
    }
    // A test may end before the common data is loaded, so both the mapping and the list can be
    // missing.
    if (in.hasMapping<game::CommonAssets>())
        if (const auto list = in.getInstance<game::CommonAssets>()->casesList()) list->remove();
    game::ServerAPI::resetClassState();
    HudFixture::TearDown();
}

void TasksMenuFixture::installAnimation(const std::string& name) {
    // The animation is built from its JSON source at each call and written as the zip under the
    // app folder, where the loader looks for it.
    const auto bytes = content::AnimationBuilder::buildFile(std::filesystem::path(testsupport::contentDir()) /
                                                            ("animations/common/x1/" + name + ".json"));
    const auto file = dir / ("app/common/x1/" + name + ".zip");
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary: the file is written out and closed at the end of this statement,
    // before anything can read it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TasksMenuFixture::startStory(const std::string& harbour) {
    std::filesystem::create_directories(dir / "storage" / "harbour");
    // Written before start, because the case named there has "harbour" as its source and its
    // records are read from this file.
    std::ofstream(dir / "storage" / "harbour" / "_project.json") << harbour;
    start("level", "3", 1, json::parse(R"({"case": [{"name": "case_1", "src": "harbour"}]})"));
    // The list can be missing or empty while the loop still loads, so each step is checked before
    // the records are asked for. The ready signal below must wait for them.
    ASSERT_TRUE(until([&] {
        const auto list = in.getInstance<game::CommonAssets>()->casesList();
        return list && !list->casesProfiles().empty() && list->casesProfiles().front()->records();
    }));
    game::ServerAPI::playerReadySignal().dispatch();
    ASSERT_TRUE(in.hasMapping<game::CaseProfile>());
    enter(game::LocationType::MAP);
}

auto TasksMenuFixture::story() -> std::shared_ptr<game::CaseProfile> {
    return in.getInstance<game::CaseProfile>();
}

auto TasksMenuFixture::quest(const std::string& id) -> std::shared_ptr<game::QuestAsset> {
    for (const auto& each : story()->questAssets())
        if (each->id() == id) return each;
    // An unknown id is a mistake in the test, so it is reported. In running below null is a normal
    // answer and means that the quest is not active.
    ADD_FAILURE() << "no quest " << id;
    return nullptr;
}

auto TasksMenuFixture::running(const std::string& id) -> std::shared_ptr<game::Quest> {
    for (const auto& each : story()->getActiveQuests())
        if (each->questAsset()->id() == id) return each;
    return nullptr;
}

void TasksMenuFixture::openMenu() {
    menu = std::make_shared<game::TasksMenuView>(top);
    // The base fixture's list gets the view as well, besides the member menu that the helpers
    // read.
    views.push_back(menu);
    display.stage().addChild(menu);
    ASSERT_TRUE(until([&] { return menu->rootClip() != nullptr; }));
    settle();
}

void TasksMenuFixture::settle() {
    // A tile counts when its clip is loaded and it is visible. With no tiles at all the condition
    // holds at once.
    ASSERT_TRUE(until([&] {
        for (auto* tile : tiles())
            if (!tile->rootClip() || !tile->visible()) return false;
        return true;
    }));
}

auto TasksMenuFixture::tiles() const -> std::vector<game::TaskView*> {
    std::vector<game::TaskView*> out;
    if (!menu || !menu->tasksPanel()) return out;
    // Tiles lie two levels down: the scroll content holds columns, and the columns hold the tiles.
    // Anything else on the way is passed over. The pointers are owned by the menu and must be
    // fetched again after a rebuild.
    auto& content = menu->tasksPanel()->scroll()->content();
    for (const auto& child : content.children())
        if (auto* column = dynamic_cast<platform::display::DisplayObjectContainer*>(child.get()))
            for (const auto& tile : column->children())
                if (auto* view = dynamic_cast<game::TaskView*>(tile.get())) out.push_back(view);
    return out;
}

auto TasksMenuFixture::rows() const -> std::vector<std::string> {
    std::vector<std::string> out;
    for (auto* tile : tiles())
        out.push_back(tile->task()->questAsset()->id().value_or("") + ":" +
                      tile->taskAsset()->id().value_or(""));
    return out;
}

auto TasksMenuFixture::scroll() -> platform::controls::ScrollContainer& {
    return *menu->tasksPanel()->scroll();
}

// Null both when no child has this name and when the child is of another type.
auto TasksMenuFixture::arrow(const std::string& name) -> game::AnimatedWindowView* {
    return dynamic_cast<game::AnimatedWindowView*>(menu->getChildByName(name));
}

void TasksMenuFixture::quests(std::initializer_list<const char*> ids) {
    // The double raises no signal, so quests added after openMenu appear only after something like
    // rebuild makes the menu read them.
    for (const char* id : ids) side->run(quest(id));
}

void TasksMenuFixture::rebuild() {
    // Announces the running quest 1.1 once more, so the menu is refreshed without any change in
    // the story. The story must have been started and 1.1 still be active.
    in.getInstance<game::NtfQuestStarted>()->dispatch(running("1.1"));
}

void TasksMenuFixture::advance(double seconds) {
    // Time goes in steps of 0.05 seconds, rounded up: 0.12 takes three steps. The loop turns after
    // each step, so loads and timers keep pace with the animations.
    for (double passed = 0; passed < seconds; passed += 0.05) {
        juggler.advanceTime(0.05);
        display.advanceTime(0.05);
        loop->turn();
    }
}

}  // namespace taskstest
