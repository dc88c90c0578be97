/*
 * Tests the navigation panel of the HUD and the navigator that turns its announcements into
 * windows. The panel side runs from a tap on the stage, or from a change in the game's data, to
 * what the panel announces and which icons and badges it shows. The navigator side starts from
 * NtfNavigateTo and looks at the windows that open. The fixture writes the panel's announcements
 * down as short texts, so a test can compare their content and order in one step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "AnimationBuilder.h"
#include "game/asset/common/RecordFixtures.h"
#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/model/MarathonController.h"
#include "game/model/events/GameEvent.h"
#include "game/model/events/GameEventsController.h"
#include "game/model/gifts/Gift.h"
#include "game/model/gifts/GiftsController.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/puzzles/Puzzles.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfDecorUpgradeComplete.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfNavigateTo.h"
#include "game/notify/NtfNeedCollectionIndicator.h"
#include "game/notify/NtfNewEventStarted.h"
#include "game/notify/NtfPuzzleChanged.h"
#include "game/notify/NtfPuzzleCompleted.h"
#include "game/notify/NtfPuzzlePieceAdded.h"
#include "game/notify/NtfShowMeHowElementUI.h"
#include "game/notify/NtfShowMeQuestPanel.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/view/controlMenu/HudFixture.h"
#include "game/view/controlMenu/navigation/NavigationIconType.h"
#include "game/view/controlMenu/navigation/NavigationPanelMediator.h"
#include "game/view/controlMenu/navigation/NavigationPanelView.h"
#include "game/view/playerRoom/PlayerRoomNavigator.h"
#include "game/view/windows/AnimatedWindowMediator.h"
#include "game/view/windows/collections/CollectionWindowView.h"
#include "game/view/windows/events/WindowEventView.h"
#include "game/view/windows/gifts/GiftsWindowView.h"
#include "game/view/windows/store/StoreWindowView.h"
#include "platform/render/HeadlessSurface.h"
#include "support/DrawnBox.h"

using namespace game;
using platform::core::Value;
using platform::display::DisplayObject;
using platform::display::Point;

namespace {

// Two lamps of the profile's start and a magnifier the player has not found yet.
const char* const LAMPS = R"({"collection": [{"name": "lamps", "itemID": ["lamp", "magnifier"]}]})";

struct NavigationPanelTest : hudtest::HudFixture {
    std::vector<std::string> heard;
    std::vector<platform::mvc::ScopedConnection> listening;

    // The mappings have to stand before a panel is opened, because its mediator is made and
    // injected when the view joins the stage. The listeners are added here too, so that they also
    // hear what the panel announces while it opens.
    void SetUp() override {
        HudFixture::SetUp();
        in.map<NtfNavigateTo>().asSingleton();
        in.map<NtfNeedCollectionIndicator>().asSingleton();
        in.map<NtfShowMeHowElementUI>().asSingleton();
        in.map<NtfDecorUpgradeComplete>().asSingleton();
        in.map<MarathonController>().asSingleton();
        in.map<GiftsController>().asSingleton();
        mediators->map<NavigationPanelView>().toMediator<NavigationPanelMediator>();
        listening.push_back(in.getInstance<NtfNavigateTo>()->add(
            [this](const std::string& name) { heard.push_back("navigate " + name); }));
        listening.push_back(in.getInstance<NtfNeedCollectionIndicator>()->add(
            [this](bool need) { heard.push_back(need ? "indicator" : "no indicator"); }));
        listening.push_back(in.getInstance<NtfShowMeQuestPanel>()->add(
            [this](bool show) { heard.push_back(show ? "arrows" : "no arrows"); }));
    }
    void TearDown() override {
        // The listeners capture this fixture and hang on notifications that the injector holds, so
        // they are dropped before the base fixture takes the rest down.
        listening.clear();
        HudFixture::TearDown();
    }
    // Hides the base template of the same name, hence the qualified call. The base keeps a pointer
    // to the view and disposes it in TearDown, so a test need not.
    std::shared_ptr<NavigationPanelView> open() {
        return HudFixture::open(std::make_shared<NavigationPanelView>());
    }
    // Finds the badge by name among the icons and reads its own visible flag, which says nothing
    // about whether its animation has loaded. The icon must be one that has a badge, as the result
    // of the lookup is used directly.
    bool badgeShown(const NavigationPanelView& view, const std::string& icon) {
        return view.iconsPanel()->getChildByName(icon + "_exclamation")->visible();
    }
    // Returns what was heard and leaves the list empty, so the next check sees just what came
    // after this call. Tests also call it for that effect alone, to discard what opening the panel
    // announced.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }
    template <class N>
    static void mapOnce(platform::mvc::Injector& injector) {
        // Leaves a mapping that already exists as it is, so an instance handed out before stays
        // the shared one.
        if (!injector.hasMapping<N>()) injector.map<N>().asSingleton();
    }
    // One event, running from a day ago for a week, open to every level.
    hudtest::json runningEvent() const {
        // 86400000 ms is one day, so six of the seven days are left when this is called. The start
        // is worked out from the fixture's clock, not the system's, and so must be the event's
        // age.
        return hudtest::json::parse(
            R"({"event": [{"name": "fair", "startTime": )" + std::to_string(clock.nowMs() - 86400000) +
            R"(, "duration": 7, "minLevel": 1, "maxScore": 10, "rewardConditions": {"rewardCondition": [
                               {"name": "half", "condition": 5, "rewardItem": "lamp"},
                               {"name": "full", "condition": 10, "rewardItem": "lamp"}]}}]})");
    }
    // A press and release over the icon, through the stage.
    void tap(const NavigationPanelView& view, const std::string& icon) {
        using Phase = platform::runtime::PointerEvent::Phase;
        // The point lies 5 units inside the icon's own corner and is turned into stage coordinates
        // once, before the press, so the release lands on the same spot even if the icon changes
        // under it.
        DisplayObject* target = view.icon(icon);
        const auto at = target->localToGlobal({5, 5});
        for (const Phase phase : {Phase::Down, Phase::Up}) {
            display.handleInput(platform::runtime::PointerEvent{phase, 0, at.x, at.y});
            // The press and the release get a frame each, so the stage handles them one after the
            // other.
            display.advanceTime(1.0 / 60);
        }
    }
    // The kind is pasted into the JSON text unescaped, so pass plain words.
    static std::shared_ptr<AssetItem> guidedTask(const std::string& kind) {
        return std::make_shared<QuestTaskAsset>(
            recordtest::scope(),
            recordtest::json(R"({"name": "t", "type": "room", "stepShowMeHow": {"type": ")" + kind + "\"}}"));
    }
};

}  // namespace

// The list must match exactly: the panel says once, on opening, that no indicator is needed, and
// says nothing else.
TEST_F(NavigationPanelTest, WithoutCollectionsTheBadgeStaysHiddenAndTheRightPanelIsToldSo) {
    start("level", "1");
    enter(LocationType::MAP);
    const auto view = open();
    EXPECT_FALSE(badgeShown(*view, "collections"));
    EXPECT_EQ(takeHeard(), std::vector<std::string>{"no indicator"});
}

// The profile starts with lamps, so the magnifier is the one item the collection lacks. Adding it
// completes the set, which lights the badge and sends one announcement. Removing it again leaves
// the badge lit and announces nothing.
TEST_F(NavigationPanelTest, TheLastMissingItemShowsTheCollectionsBadgeAtOnceAndRemovalsChangeNoBadge) {
    start("level", "1", 1, hudtest::json::parse(LAMPS));
    enter(LocationType::MAP);
    const auto view = open();
    EXPECT_FALSE(badgeShown(*view, "collections"));
    EXPECT_EQ(takeHeard(), std::vector<std::string>{"no indicator"});

    const auto items = in.getInstance<ItemsController>();
    items->addItem("magnifier");
    EXPECT_TRUE(badgeShown(*view, "collections"));
    EXPECT_EQ(takeHeard(), std::vector<std::string>{"indicator"});

    ASSERT_TRUE(items->removeItem("magnifier"));
    EXPECT_TRUE(badgeShown(*view, "collections"));
    EXPECT_TRUE(takeHeard().empty());
}

TEST_F(NavigationPanelTest, TheMarathonBadgeOfANewProfileGoesAtTheWindowCloseAfterTheRewardIsTaken) {
    start("level", "1");
    enter(LocationType::MAP);
    // A new profile's first reward is due from the moment the profile was made.
    clock.advance(1);
    const auto view = open();
    EXPECT_TRUE(badgeShown(*view, "marathon"));
    const auto marathon = in.getInstance<MarathonController>();
    // Puts the next reward a full day ahead, as if today's had been taken. The badge stays lit
    // because the new date alone does not refresh it.
    marathon->setRewardDate(static_cast<double>(marathon->currentDate()) + 86400000.0);
    EXPECT_TRUE(badgeShown(*view, "marathon"));
    // The window itself does not matter; its closing is what makes the panel look at the reward
    // date again.
    windows->removeWindow(openWindow());
    EXPECT_FALSE(badgeShown(*view, "marathon"));
}

TEST_F(NavigationPanelTest, TheEventsAndDecorIconsFollowTheLocation) {
    struct Case {
        const LocationType* location;
        bool withEvent;
        bool events;
        bool decors;
    };
    // "events" shows on the map while an event is listed.
    for (const Case& c :
         {Case{&LocationType::MAP, false, false, false}, Case{&LocationType::MAP, true, true, false},
          Case{&LocationType::PLAYER_ROOM, true, false, true}}) {
        SCOPED_TRACE(c.location->name() + (c.withEvent ? " with an event" : ""));
        // The cases share one fixture, so the project data is set up in the first pass only. The
        // event is in that data from the start; what the first case lacks is the controller that
        // lists it.
        if (!screen) {
            start("level", "1", 1, runningEvent());
            in.map<NtfNewEventStarted>().asSingleton();
        }
        // The panel makes the events when it first asks for them.
        if (c.withEvent && !in.hasMapping<GameEventsController>())
            in.map<GameEventsController>().asSingleton();
        enter(*c.location);
        // Each pass opens a new panel, and the earlier ones stay on the stage until TearDown; the
        // checks read the new one.
        const auto view = open();
        EXPECT_EQ(view->icon("events")->visible(), c.events);
        EXPECT_EQ(view->icon("decors")->visible(), c.decors);
        EXPECT_TRUE(view->icon("ad_reward")->visible()) << "the ad-reward window's only way in";
        EXPECT_TRUE(view->icon("inventory")->visible());
    }
}

// The order counts: the arrows are put away before the destination is announced. A tap on the
// locked puzzle stops earlier still, so not even the arrows are mentioned.
TEST_F(NavigationPanelTest, ATapAnnouncesTheDestinationAndALockedPuzzleTapDoesNot) {
    start("level", "1");
    enter(LocationType::MAP);
    const auto view = open();
    takeHeard();
    tap(*view, "collections");
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"no arrows", "navigate collections"}));
    tap(*view, "puzzles");
    EXPECT_TRUE(takeHeard().empty());
}

// Once its first piece has come the first puzzle is unlocked: the icon opens the album, and
// its mark shows a new piece until then.
TEST_F(NavigationPanelTest, AnUnlockedFirstPuzzleOpensTheAlbumAndANewPieceMarksTheIcon) {
    // start() replaces the whole item list with the one given here, so the list begins with the
    // common items; with the puzzle alone, the profile's own items would be gone.
    hudtest::json items = hudtest::json::parse(profiletest::PROJECT)["data"]["item"];
    items.push_back({{"name", "puzzle_1"},
                     {"type", "puzzle"},
                     {"image", "items/p1.png"},
                     {"assetUrl", "puzzles/one.zip"},
                     {"piece", {"pp_1_1", "pp_1_2"}}});
    // The link runs both ways: the puzzle lists its pieces, and each piece names the puzzle as its
    // target.
    for (const char* piece : {"pp_1_1", "pp_1_2"})
        items.push_back(
            {{"name", piece}, {"type", "puzzle_piece"}, {"image", "items/p.png"}, {"target", "puzzle_1"}});
    // Every instance of the template has the same function type, so the three fit in one list and
    // are called in turn.
    for (auto mapped :
         {&mapOnce<NtfPuzzleChanged>, &mapOnce<NtfPuzzleCompleted>, &mapOnce<NtfPuzzlePieceAdded>})
        mapped(in);
    start("level", "1", 1, {{"item", items}});
    in.map<Puzzles>().asSingleton();
    enter(LocationType::MAP);
    const auto view = open();
    takeHeard();
    tap(*view, "puzzles");
    EXPECT_TRUE(takeHeard().empty()) << "locked";
    EXPECT_FALSE(badgeShown(*view, "puzzles"));

    // Which of the two pieces comes is left to chance and makes no difference here: either one
    // unlocks the puzzle, and one of two does not complete it.
    in.getInstance<Puzzles>()->addRandomPiece("puzzle_1");
    EXPECT_TRUE(badgeShown(*view, "puzzles"));
    takeHeard();
    tap(*view, "puzzles");
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"no arrows", "navigate puzzles"}));
    // The tap that opens the album also puts the mark out.
    EXPECT_FALSE(badgeShown(*view, "puzzles"));
}

// A pulse takes 0.6 s up to 1.6 times the icon's scale and 0.6 s back down. At 0.9 s it is halfway
// down, at 1.3 times. The second request arrives at that point, so the first icon has both a
// changed scale and a shifted position to give up.
TEST_F(NavigationPanelTest, ASecondShowMeHowPutsTheFirstIconBackBeforeTheNextPulses) {
    start("level", "1");
    enter(LocationType::MAP);
    const auto view = open();
    DisplayObject* collections = view->icon("collections");
    DisplayObject* puzzles = view->icon("puzzles");
    const float x = collections->x();
    const float scale = collections->scaleX();
    const auto request = in.getInstance<NtfShowMeHowElementUI>();
    request->dispatch(guidedTask("collection"));
    advance(0.6);
    EXPECT_NEAR(collections->scaleX(), scale * 1.6f, 1e-3);
    EXPECT_LT(collections->x(), x);  // grown about its centre
    advance(0.3);
    EXPECT_NEAR(collections->scaleX(), scale * 1.3f, 1e-3);

    request->dispatch(guidedTask("puzzle"));
    // No time passes between the request and these checks, so the icon must be put back at once
    // and not eased back over later frames.
    EXPECT_FLOAT_EQ(collections->scaleX(), scale);
    EXPECT_FLOAT_EQ(collections->x(), x);
    // Twice up and down in 2.4 s, and on again.
    advance(0.6);
    // The peaks are 1.2 s apart. The third, at 3.0 s, lies beyond the first 2.4 s and shows that
    // the pulsing repeats. The last step of the loop ends at 4.2 s, on a peak again, so the scale
    // checked below can only be right if the pulse was really stopped and undone.
    for (const double at : {0.6, 1.8, 3.0}) {
        EXPECT_NEAR(puzzles->scaleX(), scale * 1.6f, 1e-3) << at;
        advance(1.2);
    }
    // Another kind of guidance stops it and pulses nothing.
    request->dispatch(guidedTask("location"));
    advance(0.3);
    EXPECT_FLOAT_EQ(puzzles->scaleX(), scale);
    EXPECT_FLOAT_EQ(collections->scaleX(), scale);
}

TEST_F(NavigationPanelTest, APointerRequestPointsAtTheFirstIconFoundOnly) {
    start("level", "1");
    enter(LocationType::MAP);
    const auto view = open();
    // Declared before the connection so that it is destroyed after it, since the listener writes
    // into it.
    std::vector<DisplayObject*> pointed;
    const auto shown = listenForPointer(pointed);
    const auto request = in.getInstance<NtfTutorPointerRequest>();
    // This id belongs to no icon of the panel, so the request passes without a pointer.
    request->dispatch(Value::fromJson(R"(["control_map_ui_player_room_btn#btn_smh"])"), "map");
    EXPECT_TRUE(pointed.empty());
    request->dispatch(
        Value::fromJson("[\"" + view->tutorId("gifts") + "\", \"" + view->tutorId("store") + "\"]"), "map");
    // Both ids name icons of this panel, yet one pointer is sent, to the gifts icon that the
    // request lists first.
    EXPECT_EQ(pointed, std::vector<DisplayObject*>{view->icon("gifts")});
}

TEST_F(NavigationPanelTest, TheNavigatorOpensTheCollectionsWindowAndNothingForTheOthers) {
    start("level", "1");
    enter(LocationType::MAP);
    in.map<PlayerRoomNavigator>().asSingleton();
    const auto navigator = in.getInstance<PlayerRoomNavigator>();
    // Started by both screens, it follows once.
    navigator->init();
    navigator->init();
    const auto navigate = in.getInstance<NtfNavigateTo>();
    for (const char* name : {"cases", "phone", "nowhere"}) navigate->dispatch(name);
    EXPECT_TRUE(windows->windowsStack().empty());
    EXPECT_TRUE(windows->windowQueue().empty());
    navigate->dispatch("collections");
    // A new window may stand in the stack or wait in the queue, so the two are counted together.
    const auto all = windows->windowsStack().size() + windows->windowQueue().size();
    EXPECT_EQ(all, 1u);
    EXPECT_NE(windows->getWindowByClass<CollectionWindowView>(), nullptr);
    navigator->remove();
    navigate->dispatch("collections");
    // The window from before is still up, so the count stays at one if the navigator no longer
    // listens; a second window would make it two.
    EXPECT_EQ(windows->windowsStack().size() + windows->windowQueue().size(), 1u);
}

// "store" opens the store window on the shop, "inventory" on the inventory, both on the
// default category.
TEST_F(NavigationPanelTest, TheNavigatorOpensTheStoreInItsTwoModes) {
    start("level", "1");
    enter(LocationType::MAP);
    in.map<PlayerRoomNavigator>().asSingleton();
    const auto navigator = in.getInstance<PlayerRoomNavigator>();
    navigator->init();
    std::vector<std::string> opened;
    for (const char* name : {"store", "inventory"}) {
        in.getInstance<NtfNavigateTo>()->dispatch(name);
        const auto store = windows->getWindowByClass<StoreWindowView>();
        ASSERT_TRUE(store) << name;
        opened.push_back(store->store() + " " + store->category());
        // Closed before the next round, so the lookup by class finds the window of that round and
        // not the one before.
        windows->removeWindow(store);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"shop energy", "inventory energy"}));
    navigator->remove();
}

// Each destination's operation, called directly, opens what its name opens.
TEST_F(NavigationPanelTest, TheNavigatorsOperationsOpenWhatTheirNamesOpen) {
    start("level", "1");
    enter(LocationType::MAP);
    in.map<PlayerRoomNavigator>().asSingleton();
    const auto navigator = in.getInstance<PlayerRoomNavigator>();
    navigator->init();
    using Open = void (PlayerRoomNavigator::*)();
    // The two ways in are compared for each destination: the notification with the name, and the
    // direct call through a member pointer. "phone" is listed although it opens nothing, to show
    // that both ways agree on that too.
    const std::vector<std::pair<std::string, Open>> destinations{
        {"collections", &PlayerRoomNavigator::OpenCollections},
        {"gifts", &PlayerRoomNavigator::OpenGifts},
        {"store", &PlayerRoomNavigator::OpenStore},
        {"inventory", &PlayerRoomNavigator::OpenInventory},
        {"phone", &PlayerRoomNavigator::OpenPhone},
    };
    // The class of every window up, and the store's mode.
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const auto& list : {windows->windowsStack(), windows->windowQueue()})
            for (const auto& window : list) {
                // typeid gives the class of the actual window because it is applied to a reference
                // to a polymorphic object. The text of the name depends on the compiler, so it is
                // compared just with other names from the same run.
                const auto& up = *window;
                const auto store = std::dynamic_pointer_cast<StoreWindowView>(window);
                names.push_back(typeid(up).name() + (store ? " " + store->store() : std::string()));
            }
        // Closes what it has listed, so the direct call starts with no windows, as the
        // notification did.
        windows->closeAllWindows();
        return names;
    };
    for (const auto& [name, open] : destinations) {
        in.getInstance<NtfNavigateTo>()->dispatch(name);
        const auto routed = shown();
        ((*navigator).*open)();
        EXPECT_EQ(shown(), routed) << name;
        // Two empty lists would also be equal, so the number of windows is checked as well.
        EXPECT_EQ(routed.size(), name == "phone" ? 0u : 1u) << name;
    }
    navigator->remove();
}

// The gifts icon opens the gifts window.
TEST_F(NavigationPanelTest, TheNavigatorOpensTheGiftsWindow) {
    start("level", "1");
    enter(LocationType::MAP);
    in.map<PlayerRoomNavigator>().asSingleton();
    const auto navigator = in.getInstance<PlayerRoomNavigator>();
    navigator->init();
    in.getInstance<NtfNavigateTo>()->dispatch("gifts");
    EXPECT_EQ(windows->windowsStack().size() + windows->windowQueue().size(), 1u);
    EXPECT_NE(windows->getWindowByClass<GiftsWindowView>(), nullptr);
    navigator->remove();
}

// "events" opens the event window of the first listed event on its progress tab; with no
// event listed it opens nothing.
TEST_F(NavigationPanelTest, TheNavigatorOpensTheEventWindowOfTheFirstListedEvent) {
    start("level", "1", 1, runningEvent());
    enter(LocationType::MAP);
    in.map<NtfNewEventStarted>().asSingleton();
    in.map<PlayerRoomNavigator>().asSingleton();
    const auto navigator = in.getInstance<PlayerRoomNavigator>();
    navigator->init();
    const auto navigate = in.getInstance<NtfNavigateTo>();
    navigate->dispatch("events");
    EXPECT_TRUE(windows->windowsStack().empty()) << "the events are not made without their service";
    // Mapped after init(), and the next dispatch finds it, so the navigator looks for the events
    // when asked and not when it starts.
    in.map<GameEventsController>().asSingleton();
    navigate->dispatch("events");
    const auto window = windows->getWindowByClass<WindowEventView>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->event(), in.getInstance<GameEventsController>()->activeEvents().front());
    EXPECT_EQ(window->tab(), WindowEventView::TAB_PROGRESS);
    navigator->remove();
}

// Gifts that arrive while the panel is up light its badge at once; taking the last one
// puts it out.
TEST_F(NavigationPanelTest, TheGiftsBadgeFollowsTheWaitingGifts) {
    start("level", "1");
    enter(LocationType::MAP);
    const auto view = open();
    EXPECT_FALSE(badgeShown(*view, "gifts"));
    const auto gifts = in.getInstance<GiftsController>();
    gifts->addGifts(Value::fromJson(R"([{"@pk": "4", "type": "gift", "item_id": "lamp", "amount": 1}])"));
    EXPECT_TRUE(badgeShown(*view, "gifts"));
    // The single waiting gift is marked as charged, with no further call to the panel, so the
    // badge has to follow the gift's own change. at(0) fails the test if the gift never arrived.
    gifts->getGifts().at(0)->setCharged(true);
    EXPECT_FALSE(badgeShown(*view, "gifts"));
}

// Each badge is drawn over its own icon's upper left corner: the middle of what it draws
// lies on its icon and on no other icon of the bar.
TEST_F(NavigationPanelTest, EachBadgeIsDrawnOverItsOwnIcon) {
    mediators->map<AnimatedWindowView>().toMediator<AnimatedWindowMediator>();
    // The badge's animation is built from the content folder and written where the app's packs are
    // read from, before the panel opens. Without that pack a badge has no movie and nothing to
    // measure.
    const auto pack = dir / "app/common/x1/exclamation_animated_vanim.zip";
    std::filesystem::create_directories(pack.parent_path());
    const auto bytes =
        content::AnimationBuilder::buildFile(std::filesystem::path(testsupport::contentDir()) /
                                             "animations/common/x1/exclamation_animated_vanim.json");
    std::ofstream(pack, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    start("level", "1");
    enter(LocationType::MAP);
    const auto view = open();
    platform::display::DisplayObjectContainer* icons = view->iconsPanel();
    ASSERT_NE(icons, nullptr);
    platform::render::HeadlessSurface surface(1334, 750);
    for (const char* badged : {"collections", "gifts", "marathon", "puzzles"}) {
        const std::string name = badged;
        SCOPED_TRACE(name);
        auto* badge = dynamic_cast<AnimatedWindowView*>(icons->getChildByName(name + "_exclamation"));
        ASSERT_NE(badge, nullptr);
        // The animation loads over several turns of the loop, and the box drawn before that would
        // be empty.
        ASSERT_TRUE(until([&] { return badge->movie() != nullptr; }));
        const auto drawn = testsupport::drawnBox(display, surface, *badge);
        ASSERT_FALSE(drawn.empty());
        // A box of one pixel at the centre of the drawing: edges at 10 and 30 give 20 to 21. The
        // badge may reach past its icon, so its whole box would be too strict a measure.
        const testsupport::PixelBox middle{(drawn.left + drawn.right) / 2, (drawn.top + drawn.bottom) / 2,
                                           (drawn.left + drawn.right) / 2 + 1,
                                           (drawn.top + drawn.bottom) / 2 + 1};
        for (const auto& child : icons->children()) {
            // The badges are children of the same container as the icons, so they are skipped, as
            // are icons hidden at this location.
            if (dynamic_cast<AnimatedWindowView*>(child.get()) || !child->visible()) continue;
            const auto icon = testsupport::drawnBox(display, surface, *child);
            // One comparison covers both sides: the centre must lie inside the icon the badge is
            // named after and outside each of the other visible ones.
            EXPECT_EQ(middle.inside(icon), child->name() == name)
                << "the badge draws " << drawn << ", " << child->name() << " " << icon;
        }
    }
}
