/*
 * Builds and takes down the city map for the map tests: it writes the generated packs, starts the
 * story, and puts a map screen on the stage when a change to the map asks for one. The packs are
 * written during set-up and the project file before the start, so loading finds them. The lookups
 * for the town and its exchange points give null until those views exist.
 */
#include "MapFixture.h"

namespace maptest {

MapFixture::MapFixture() = default;
MapFixture::~MapFixture() = default;

void MapFixture::SetUp() {
    TasksMenuFixture::SetUp();
    mapOnce<game::NtfScrollToMapViewItemRequested>();
    mapOnce<game::NtfAllSnetchensLoaded>();
    mapOnce<game::NtfLocationReadyToOpen>();
    mapOnce<game::NtfSnetchenInWorkStatus>();
    mapOnce<game::NtfShowMeHowElementUI>();
    mediators->map<game::MapScreenView>().toMediator<game::MapScreenMediator>();
    mediators->map<game::CaseContentView>().toMediator<game::CaseContentMediator>();
    // The case's own map of mediators is not on the stage here.
    mediators->map<game::SnetchenView>().toMediator<game::SnetchenMediator>();
    // The fixture's screen size is given as a value, not yet injected.
    const auto size = in.getInstance<game::ScreenSize>();
    in.injectInto(size);
    // The same size as the fixture's view port; centred() relies on it with its halves, 667 and
    // 375.
    size->resize(1334, 750);
    // The "app/test" paths match the "app:/test" sources in townRecord, so the two have to change
    // together.
    write("app/test/town.zip", content::AnimationBuilder::build(townPack(), "town"));
    write("app/test/town_animation.zip",
          content::AnimationBuilder::build(clipPack("MapTopAnimation"), "animation"));
    write("app/test/stall.zip", content::AnimationBuilder::build(clipPack("animation", 300, 300), "stall"));
    write("app/test/kiosk.zip", content::AnimationBuilder::build(clipPack("animation", 330, 330), "kiosk"));
}

void MapFixture::TearDown() {
    // The screen goes first, while the base fixture's services still stand.
    leave();
    adding.reset();
    TasksMenuFixture::TearDown();
}

void MapFixture::write(const std::string& relative, const std::vector<uint8_t>& bytes) {
    const auto file = dir / relative;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is closed and complete when this statement ends.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void MapFixture::startMap(const json& tasks, const json& snetchen) {
    std::filesystem::create_directories(dir / "storage" / "harbour");
    // A caseProject set by the test wins, and the tasks argument is then ignored.
    std::ofstream(dir / "storage" / "harbour" / "_project.json")
        << (caseProject.empty() ? harbour(tasks) : caseProject);
    json more = json::parse(R"({"case": [{"name": "case_1", "src": "harbour"}]})");
    more["town"] = townRecord;
    more["snetchen"] = snetchen;
    start("level", "3", 1, more);
    ASSERT_TRUE(until([&] {
        const auto list = in.getInstance<game::CommonAssets>()->casesList();
        return list && !list->casesProfiles().empty() && list->casesProfiles().front()->records();
    }));
    game::ServerAPI::playerReadySignal().dispatch();
    ASSERT_TRUE(in.hasMapping<game::CaseProfile>());
    adding = screen->addScreen().add([this](const game::ScreenQueue::Item& item, const game::ScreenData& data,
                                            const game::ScreenQueue::Callback& callBack) {
        // Location types are compared by address, as single shared objects, not by value.
        if (&item->type() != &game::LocationType::MAP) return;
        map = std::make_shared<game::MapScreenView>(item);
        if (const auto pin = data.object<game::PinPlacementView>()) map->setPlacementClip(pin);
        if (callBack) map->setCallBack(callBack);
        display.stage().addChild(map);
    });
}

void MapFixture::leave() {
    // Lets a test leave the map itself; the call from TearDown then does nothing.
    if (!map) return;
    display.stage().removeChild(map.get());
    map->disposeScreen();
    map.reset();
}

auto MapFixture::content() const -> game::CaseContentView* {
    return map ? dynamic_cast<game::CaseContentView*>(map->content().getChildByName("case_content"))
               : nullptr;
}

auto MapFixture::snetchen() const -> game::SnetchenView* {
    return content() ? dynamic_cast<game::SnetchenView*>(content()->content()->getChildByName("snetchen"))
                     : nullptr;
}

// For the pier at (1000, 500) this gives 1200 - 667 = 533 and 600 - 375 = 225. The lighthouse at
// (1950, 960) gives 1673 and 777, which are cut to the far limits 1066 and 450.
auto MapFixture::centred(float x, float y) -> std::pair<int, int> {
    const int h = std::clamp(static_cast<int>(x * 1.2 - 667), 0, static_cast<int>(2000 * 1.2 - 1334));
    const int v = std::clamp(static_cast<int>(y * 1.2 - 375), 0, static_cast<int>(1000 * 1.2 - 750));
    return {h, v};
}

// Truncates to int as centred() does, so the two pairs can be compared exactly. The town must
// exist.
auto MapFixture::scroll() const -> std::pair<int, int> {
    return {static_cast<int>(content()->horizontalScrollPosition()),
            static_cast<int>(content()->verticalScrollPosition())};
}

}  // namespace maptest
