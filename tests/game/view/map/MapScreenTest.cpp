#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapFixture.h"
#include "game/GlobalConst.h"
#include "game/asset/common/snetchen/SnetchenAsset.h"
#include "game/model/location/GameLocation.h"
#include "game/model/sound/AudioController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfApplicationScreenChanged.h"
#include "game/notify/NtfLocationReadyToOpen.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/notify/NtfSnetchenInWorkStatus.h"
#include "game/view/map/SnetchenMediator.h"
#include "game/view/windows/location/LocationUnlockedView.h"
#include "game/view/windows/snetchen/SnetchenRewardWindowView.h"
#include "game/view/windows/version/WindowVersionInfoView.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/LocalStore.h"

using namespace game;
using maptest::json;
using platform::display::DisplayObject;
using platform::display::Point;
using platform::display::Touch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

const json TWO_ROOMS = json::array({{{"name", "t1"}, {"type", "room"}, {"roomID", "pier"}},
                                    {{"name", "t2"}, {"type", "room"}, {"roomID", "warehouse"}}});
const json NO_ROOM = json::array({{{"name", "t1"}, {"type", "puzzle"}, {"puzzleID", "p1"}}});

struct MapScreenTest : maptest::MapFixture {
    std::vector<std::shared_ptr<DisplayObject>> scrolls;
    platform::mvc::ScopedConnection scrolled;

    void SetUp() override {
        MapFixture::SetUp();
        scrolled = in.getInstance<NtfScrollToMapViewItemRequested>()->add(
            [this](const std::shared_ptr<DisplayObject>& target) { scrolls.push_back(target); });
    }
    void TearDown() override {
        scrolled.reset();
        MapFixture::TearDown();
    }
    std::shared_ptr<platform::runtime::LocalStore> store() { return registry->open(GlobalConst::STORE_NAME); }
    std::shared_ptr<GameLocation> locationNamed(const std::string& name) {
        for (const auto& location : story()->locations())
            if (location->locationName() == name) return location;
        return nullptr;
    }
    // The opening zoom's 2.5 s and a little.
    void settle() { advance(2.6); }
};

// Two fingers of the same touch, began at `from` and ended at `to`, on the topmost object
// under each point (global points).
void tap(platform::display::Stage& stage, Point from, Point to) {
    for (const auto& [phase, at] : {std::pair{TouchPhase::Began, from}, std::pair{TouchPhase::Ended, to}}) {
        DisplayObject* hit = stage.hitTest(from);
        ASSERT_NE(hit, nullptr);
        auto finger = std::make_shared<Touch>(1);
        finger->setPhase(phase);
        finger->setPosition(at.x, at.y);
        finger->setTarget(hit->sharedSelf());
        TouchEvent event({finger}, false, false);
        hit->dispatchEvent(event);
    }
}

}  // namespace

// The least zoom keeps the town over the whole visible area, whichever side is short.
TEST(MapRules, TheZoomNeverShowsLessThanTheTownAndQuietKindsOpenWithoutAWindow) {
    const struct {
        double vw, vh, bw, bh, zoom;
    } zooms[] = {{1334, 750, 2000, 1000, 0.75}, {1334, 750, 1000, 2000, 1.334}, {1334, 750, 2668, 1500, 0.5}};
    for (const auto& c : zooms)
        EXPECT_DOUBLE_EQ(CaseContentMediator::minZoom(c.vw, c.vh, c.bw, c.bh), c.zoom);
    EXPECT_EQ(CaseContentMediator::MAX_ZOOM, 1.5);
    EXPECT_EQ(CaseContentMediator::START_ZOOM, 1.2);

    const struct {
        const char* name;
        bool quiet;
    } kinds[] = {{"lab_harbour", true},
                 {"craft_1", true},
                 {"minigame_square", true},
                 {"harbour_lab", false},
                 {"pier", false}};
    for (const auto& c : kinds) EXPECT_EQ(CaseContentMediator::opensQuietly(c.name), c.quiet) << c.name;

    // A touch that moved 80 pixels is a tap; 81, a scroll of the map.
    EXPECT_TRUE(SnetchenMediator::isTap({100, 100}, {180, 100}));
    EXPECT_FALSE(SnetchenMediator::isTap({100, 100}, {181, 100}));
}

// Every location with a marker gets a pin at half scale; one without gets none and no
// marker. With live tasks in two locations the map opens centred on the later one, at the
// start zoom.
TEST_F(MapScreenTest, TheMapOpensOnTheLaterLocationWithLiveTasks) {
    startMap(TWO_ROOMS);
    const auto pier = locationNamed("pier");
    ASSERT_TRUE(pier && pier->activeQuest() && locationNamed("warehouse")->activeQuest());
    openMap();
    auto* town = content()->content().get();
    EXPECT_NE(town->getChildByName("pier"), nullptr);
    EXPECT_NE(town->getChildByName("warehouse"), nullptr);
    EXPECT_EQ(town->getChildByName("nowhere"), nullptr);
    EXPECT_EQ(locationNamed("nowhere")->placeClip(), nullptr);
    const auto* warehouse = locationNamed("warehouse")->placeClip().get();
    ASSERT_NE(warehouse, nullptr);
    EXPECT_EQ(warehouse->name(), "warehouse");
    EXPECT_FLOAT_EQ(town->getChildByName("pier")->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(town->scaleX(), 1.2f);
    EXPECT_EQ(scroll(), centred(1500, 600));
    // The town is opaque, its plan hidden, its animation under a mask and untouchable.
    EXPECT_EQ(content()->background()->blendMode(), platform::render::BlendMode::None);
    ASSERT_NE(content()->townAnimation(), nullptr);
    EXPECT_FALSE(content()->townAnimation()->parent()->touchable());
    EXPECT_NE(content()->townAnimation()->parent()->mask(), nullptr);
}

// Without live tasks the map opens at the last location of the case; when that one has
// no marker, at the origin.
TEST_F(MapScreenTest, WithoutLiveTasksTheMapOpensAtTheLastLocationOrTheOrigin) {
    startMap(NO_ROOM);
    // "nowhere", the last, has no marker: the map stays where it starts.
    openMap();
    EXPECT_EQ(scroll(), (std::pair{0, 0}));
    leave();
    locationNamed("nowhere")->setPlaceClip(nullptr);
    openMap();
    EXPECT_EQ(scroll(), (std::pair{0, 0}));
}

// The map reports ready only once its 2.5 s opening zoom has ended; then the hooks run:
// the change's function before the version check, which on a first start writes the
// version silently. A function given with a pin is all that is used.
TEST_F(MapScreenTest, TheMapIsReadyAfterTheOpeningZoomAndRunsTheChangesFunctionBeforeTheVersionCheck) {
    startMap(TWO_ROOMS);
    std::vector<std::string> seen;
    auto pin = std::make_shared<PinPlacementView>(locationNamed("pier"));
    openMap(ScreenData(pin), [&] {
        const auto version = store()->get("version");
        seen.push_back("callback, version " + (version.isText() ? version.asText() : "absent"));
    });
    EXPECT_TRUE(scrolls.empty()) << "a callback wins over the pin";
    advance(2.4);
    EXPECT_FALSE(screen->loaded());
    advance(0.2);
    EXPECT_TRUE(screen->loaded());
    EXPECT_EQ(seen, (std::vector<std::string>{"callback, version absent"}));
    EXPECT_EQ(store()->get("version").toText(), GlobalConst::BUILD_VERSION);
    EXPECT_EQ(windows->getWindowByClass<WindowVersionInfoView>(), nullptr);
    EXPECT_FLOAT_EQ(content()->scaleX(), 1.f);
}

// A stored version of an earlier build opens the version notes once and is replaced.
TEST_F(MapScreenTest, AnEarlierVersionOpensTheVersionNotesOnce) {
    store()->set("version", std::string("1.1.50"));
    startMap(TWO_ROOMS);
    openMap();
    settle();
    EXPECT_NE(windows->getWindowByClass<WindowVersionInfoView>(), nullptr);
    EXPECT_EQ(store()->get("version").toText(), "1.1.51");
}

// A pin given alone is scrolled to, animated; leaving during the opening zoom means the
// map never reports ready.
TEST_F(MapScreenTest, APinIsScrolledToAndLeavingDuringTheZoomCancelsTheReady) {
    startMap(NO_ROOM);
    auto pin = std::make_shared<PinPlacementView>(locationNamed("warehouse"));
    openMap(ScreenData(pin));
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_EQ(scrolls.front(), locationNamed("warehouse")->placeClip());
    // The scroll asked for while the map was built runs after the opening jump.
    advance(0.8);
    EXPECT_EQ(scroll(), centred(1500, 600));
    leave();
    advance(3);
    EXPECT_FALSE(screen->loaded());
}

// A location that opens while the map is shown gets its window and the map scrolls to
// it; a touch on the map hides the show-me-how arrows; windows rest the town.
TEST_F(MapScreenTest, TheShownMapGreetsOpenedLocationsHidesArrowsAndRestsUnderWindows) {
    startMap(NO_ROOM);
    openMap();
    settle();
    in.getInstance<NtfLocationReadyToOpen>()->dispatch(locationNamed("warehouse"));
    EXPECT_NE(windows->getWindowByClass<LocationUnlockedView>(), nullptr);
    advance(0.8);
    EXPECT_EQ(scroll(), centred(1500, 600));
    EXPECT_FALSE(content()->townClip()->isPlaying());
    windows->removeWindow(windows->getWindowByClass<LocationUnlockedView>());
    advance(1);
    EXPECT_TRUE(windows->windowsStack().empty());
    EXPECT_TRUE(content()->townClip()->isPlaying());

    int hidden = 0;
    platform::mvc::ScopedConnection hide = in.getInstance<NtfShowMeHowHide>()->add([&] { ++hidden; });
    tap(display.stage(), {600, 400}, {900, 400});
    EXPECT_EQ(hidden, 1);
}

// The open exchange point shows and the closed one does not; a tap moved 80 pixels puts
// the point's task in work and opens its exchange window, 81 pixels do nothing, and the
// hidden clip above is never hit.
TEST_F(MapScreenTest, ExchangePointsShowWhenOpenAndTakeTaps) {
    json tasks = TWO_ROOMS;
    tasks.push_back({{"name", "t3"}, {"type", "snetchen"}, {"snetchenName", "oleg"}});
    startMap(tasks,
             json::array({{{"name", "stall"},
                           {"src", "app:/test/stall.zip"},
                           {"char", "oleg"},
                           {"onEvent", {{"type", "quest"}, {"status", "started"}, {"value", "1.1"}}}},
                          {{"name", "kiosk"},
                           {"src", "app:/test/kiosk.zip"},
                           {"char", "oleg"},
                           {"onEvent", {{"type", "quest"}, {"status", "completed"}, {"value", "2.1"}}}}}));
    openMap();
    settle();
    const auto& clips = snetchen()->snetchenMovies();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_TRUE(clips[0]->visible()) << "quest 1.1 has started";
    EXPECT_FALSE(clips[1]->visible());
    int inWork = 0;
    platform::mvc::ScopedConnection working = in.getInstance<NtfSnetchenInWorkStatus>()->add(
        [&](const std::shared_ptr<SnetchenAsset>& record, bool on) {
            EXPECT_TRUE(on);
            EXPECT_EQ(record->id(), "stall");
            ++inWork;
        });
    // Inside the stall, where the hidden kiosk lies on top of it, brought into view.
    in.getInstance<NtfScrollToMapViewItemRequested>()->dispatch(snetchen()->getSnetchMapClip("stall"));
    advance(0.8);
    const Point at = snetchen()->getSnetchMapClip("stall")->localToGlobal(Point{40, 40});
    tap(display.stage(), at, {at.x + 81, at.y});
    EXPECT_EQ(inWork, 0);
    tap(display.stage(), at, {at.x + 80, at.y});
    EXPECT_EQ(inWork, 1);
    // The tap opens the point's exchange window over the map.
    const auto exchange = windows->getWindowByClass<SnetchenRewardWindowView>();
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->snetchen()->id(), "stall");
    windows->removeWindow(exchange);
    advance(1);

    // A window over the map rests the clips; the last one closed starts them again.
    in.getInstance<NtfLocationReadyToOpen>()->dispatch(locationNamed("warehouse"));
    EXPECT_FALSE(clips[0]->isPlaying());
    windows->removeWindow(windows->getWindowByClass<LocationUnlockedView>());
    advance(1);
    EXPECT_TRUE(clips[0]->isPlaying());
}

// Without live tasks the map opens centred on the last location of the case that has a
// marker in the town.
TEST_F(MapScreenTest, WithoutLiveTasksTheMapOpensAtTheLastLocation) {
    json story = json::parse(maptest::harbour(NO_ROOM));
    auto& locations = story["data"]["gameLocation"];
    locations.erase(locations.end() - 1);
    caseProject = story.dump();
    startMap(NO_ROOM);
    ASSERT_FALSE(locationNamed("warehouse")->activeQuest());
    openMap();
    EXPECT_EQ(scroll(), centred(1500, 600));
}

// The map's theme starts when the application view announces the map, over whatever
// played before.
TEST_F(MapScreenTest, TheMapsThemeStartsWhenTheMapTurnsActive) {
    for (const char* theme : {"MainTheme", "MapTheme"})
        write(std::string("app/common/sounds/music_theme/") + theme + ".mp3", {0});
    // Registered after its injection by the fixture's wiring, as the game's actor extension does.
    const auto controller = in.instantiate<AudioController>();
    audio->startPlayMusic(AudioController::MAIN_THEME);
    startMap(NO_ROOM);
    std::vector<std::string> shown;
    platform::mvc::ScopedConnection showing = screen->showScreen().add(
        [&](const ScreenQueue::Item& item) { shown.push_back(item ? item->type().name() : "none"); });
    openMap();
    settle();
    EXPECT_EQ(shown, std::vector<std::string>{"map"});
    in.getInstance<NtfApplicationScreenChanged>()->dispatch(map);
    EXPECT_EQ(audio->currentMusic(), AudioController::MAP_THEME);
    EXPECT_EQ(controller->recordedMusic(), AudioController::MAP_THEME);
    controller->remove();
}
