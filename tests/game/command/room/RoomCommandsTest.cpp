#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RoomFlowFixture.h"
#include "UIPackBuilder.h"
#include "game/command/minigame/OpenMinigame.h"
#include "game/model/inventory/PlayRoomInfoCollection.h"
#include "game/model/minigame/DefaultMinigameController.h"
#include "game/model/profile/UserExpirience.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/room/PlayRoomCompleteParams.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/room/RoomController.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/roomMode/TimeModeRoomController.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/queue/ScreenQueueItemImpl.h"
#include "game/model/screens/queue/inter/IIntermediateScreenParam.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/tutorials/TutorialStep.h"
#include "game/notify/NtfDeactivateStep.h"
#include "game/notify/NtfMiniGameComplited.h"
#include "game/notify/NtfMiniGameReady.h"
#include "game/notify/NtfPlayRoomSuspended.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/utils/trigger/Suspended.h"
#include "game/view/ApplicationView.h"
#include "game/view/FaderEffector.h"
#include "game/view/FaderEffectorView.h"
#include "game/view/screen/IApplicationScreen.h"
#include "game/view/utils/ViewPortRoot.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/runtime/ApplicationFolders.h"

using namespace game;
using Lines = std::vector<std::string>;

namespace {

struct RoomCommandsTest : roomflowtest::RoomFlowFixture {
    std::shared_ptr<PlayRoomProfile> pier;
    std::vector<std::string> locations;
    platform::mvc::ScopedConnection changes;

    void SetUp() override {
        RoomFlowFixture::SetUp();
        pier = registered(harbourRoom("pier"));
        changes = in.getInstance<CurrentScreen>()->addScreen().add(
            [this](const ScreenQueue::Item& item, const ScreenData&, const ScreenQueue::Callback&) {
                locations.push_back(item->type().name());
            });
    }
    void TearDown() override {
        changes.reset();
        FaderEffector::resetClassState();
        RoomFlowFixture::TearDown();
        started.reset();
    }
    std::shared_ptr<UserHealth> health() { return in.getInstance<UserHealth>(); }
    // The pier opened through its notification, its splash (when a fader is up) let in.
    void openPier() {
        in.getInstance<NtfMapRoomOpen>()->dispatch(pier);
        ASSERT_TRUE(until([&] {
            advance(0.05);
            return in.hasMapping<RoomController>();
        })) << "the pier opens";
    }
    // A room of the case from its record's JSON, registered at a skill level.
    // A started application, which screens and the fader measure the view port by; the
    // test's folders, store and juggler stay its own.
    void startApplication() {
        started = std::make_unique<test::ViewPortRoot>(1334, 750);
        platform::runtime::ApplicationFolders::install(
            platform::runtime::ApplicationFolders(dir / "app", dir / "storage"));
        platform::runtime::LocalStoreRegistry::install(registry.get());
        TweenAnimationUtils::useJuggler(&juggler);
    }
    std::unique_ptr<test::ViewPortRoot> started;

    // The fader of the game on the stage, set up from the content's splash pack.
    void fader() {
        startApplication();
        std::ifstream file(testsupport::contentDir() + "/ui/common/x1/splash.json");
        installPack("common/x1/splash.zip", windowtest::json::parse(file));
        mediators->map<FaderEffectorView>().toMediator<FaderEffector>();
        const auto view = std::make_shared<FaderEffectorView>();
        display.stage().addChild(view);
        ASSERT_TRUE(until([&] { return view->rootClip() != nullptr; })) << "the fader is set up";
        bool down = false;
        FaderEffector::fadeIn([&] { down = true; });
        ASSERT_FALSE(down) << "the fader runs its fades";
        advance(FaderEffector::FADE_IN_TIME + 0.1);
        ASSERT_TRUE(down);
        FaderEffector::release();
        advance(FaderEffector::FADE_OUT_TIME + 0.1);
    }
};

// A screen queued to show before the next location, as an interview queues itself.
struct QueuedInterview final : IIntermediateScreenParam {
    const LocationType& location() const override { return LocationType::INTERVIEW; }
    const ScreenData& data() const override { return _data; }
    const DisplayParams& displayParams() const override { return _params; }
    ScreenData _data;
    DisplayParams _params;
};

}  // namespace

// A locked room (its profile never registered, so never unlocked) is refused by both
// openings with "Room is locked": nothing is charged, nothing is loaded or logged.
TEST_F(RoomCommandsTest, ALockedRoomIsRefusedAndChargesNothing) {
    const auto locked = std::make_shared<PlayRoomProfile>(harbourRoom("lighthouse"));
    in.injectInto(locked);
    const int32_t energy = health()->health();
    std::vector<std::string> traced;
    const auto level = platform::core::Log::level();
    platform::core::Log::setLevel(platform::core::LogLevel::Debug);
    platform::core::Log::setSink([&](platform::core::LogLevel, const std::string& line) {
        if (line.find("Room is locked") != std::string::npos) traced.push_back(line);
    });
    in.getInstance<NtfMapRoomOpen>()->dispatch(locked);
    in.getInstance<NtfMapRoomSelected>()->dispatch(locked);
    turns();
    platform::core::Log::setSink({});
    platform::core::Log::setLevel(level);
    EXPECT_EQ(traced.size(), 2u);
    EXPECT_EQ(health()->health(), energy);
    EXPECT_TRUE(cases().empty());
    EXPECT_FALSE(opened->info());
    EXPECT_TRUE(takeHeard().empty()) << "a refused dispatch goes no further";
}

// A room chosen by a quest opens only while the energy covers its full cost.
TEST_F(RoomCommandsTest, AQuestsRoomOpensOnlyWithTheEnergyOfItsFullCost) {
    health()->setHealth(pier->energyCost() - 1);
    in.getInstance<NtfMapRoomSelected>()->dispatch(pier);
    EXPECT_TRUE(takeHeard().empty());
    health()->setHealth(pier->energyCost());
    in.getInstance<NtfMapRoomSelected>()->dispatch(pier);
    EXPECT_EQ(takeHeard(), Lines{"open pier"});
}

// The opening spends the entry inside "room_open", and once the pack is in the room is
// the opened room with its mode's controller, the search list's collection and the play
// room's location; the enter count rises with each opening.
TEST_F(RoomCommandsTest, AnOpenedRoomPlaysItsModeInThePlayRoom) {
    const int32_t energy = health()->health();
    openPier();
    EXPECT_EQ(takeHeard(), (Lines{"open pier", "opened pier"}));
    EXPECT_EQ(health()->health(), energy - 6);
    EXPECT_EQ(opened->info()->roomProfile(), pier);
    EXPECT_EQ(opened->enterCount, 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<TimeModeRoomController>(in.getInstance<RoomController>()));
    EXPECT_TRUE(in.hasMapping<PlayRoomInfoCollection>());
    EXPECT_EQ(locations, Lines{"play_room"});
    const Lines logged = cases();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "room_open: profile me health=" + std::to_string(energy - 6));
}

// A room whose pack is missing or broken does not open: the loader reports it, the
// energy comes back in "room_open_failed", and the game stays where it was.
TEST_F(RoomCommandsTest, ARoomThatCannotBeBuiltGivesItsEnergyBack) {
    const struct {
        const char* what;
        bool present;
    } cases_[] = {{"missing", false}, {"broken", true}};
    for (const auto& c : cases_) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir / "storage/rooms/pier.zip");
        if (c.present) write(dir / "storage/rooms/pier.zip", "not a zip");
        Statistics::clearAllTasks();
        const int32_t energy = health()->health();
        in.getInstance<NtfMapRoomOpen>()->dispatch(pier);
        ASSERT_TRUE(until([&] { return cases().size() == 2; })) << ::testing::PrintToString(cases());
        const Lines logged = cases();
        EXPECT_EQ(logged[0], "room_open: profile me health=" + std::to_string(energy - 6));
        EXPECT_EQ(logged[1], "room_open_failed: profile me health=" + std::to_string(energy));
        EXPECT_EQ(health()->health(), energy);
        EXPECT_FALSE(in.hasMapping<RoomController>());
        EXPECT_TRUE(locations.empty());
    }
    // Among the reports of the packs this test leaves out, one for each of the two.
    const auto ofThePier = [&] {
        size_t count = 0;
        for (const std::string& report : reports())
            if (report.find("room pack rooms/pier.zip") != std::string::npos) ++count;
        return count;
    };
    EXPECT_TRUE(until([&] { return ofThePier() >= 2; })) << ofThePier();
}

// A mini-game opens like a room with its own differences: refused when locked with
// nothing charged, its controller mapped
// and the game on the mini-game screen; a pack that fails after the charge gives the
// energy back and leaves the game where it was.
TEST_F(RoomCommandsTest, AMiniGameOpensOnItsScreenAndAFailedPackGivesTheEnergyBack) {
    commands->map<NtfMinigameOpen, OpenMinigame>();
    mapOnce<NtfMiniGameReady>(in);
    mapOnce<NtfMiniGameComplited>(in);
    const auto locked = std::make_shared<PlayRoomProfile>(harbourRoom("lighthouse"));
    in.injectInto(locked);
    const int32_t start = health()->health();
    in.getInstance<NtfMinigameOpen>()->dispatch(locked);
    turns();
    EXPECT_EQ(health()->health(), start);
    EXPECT_TRUE(cases().empty());

    pier->setGameMode(RoomGameModeType::MINIGAME_PAIR);
    const auto pack = dir / "storage/rooms/pier.zip";
    std::filesystem::rename(pack, dir / "pier.zip");
    in.getInstance<NtfMinigameOpen>()->dispatch(pier);
    ASSERT_TRUE(until([&] { return cases().size() == 2; })) << ::testing::PrintToString(cases());
    EXPECT_EQ(cases()[0], "room_open: profile me health=" + std::to_string(start - pier->energyCost()));
    EXPECT_EQ(cases()[1], "room_open_failed: profile me health=" + std::to_string(start));
    EXPECT_EQ(health()->health(), start);
    EXPECT_FALSE(in.hasMapping<RoomController>());
    EXPECT_TRUE(locations.empty());

    std::filesystem::rename(dir / "pier.zip", pack);
    Statistics::clearAllTasks();
    in.getInstance<NtfMinigameOpen>()->dispatch(pier);
    ASSERT_TRUE(until([&] {
        advance(0.05);
        return in.hasMapping<RoomController>();
    })) << "the mini-game opens";
    EXPECT_EQ(health()->health(), start - pier->energyCost());
    EXPECT_TRUE(std::dynamic_pointer_cast<DefaultMinigameController>(in.getInstance<RoomController>()));
    EXPECT_EQ(opened->info()->roomProfile(), pier);
    EXPECT_EQ(opened->enterCount, 2) << "rooms and mini-games count their openings together";
    EXPECT_EQ(locations, Lines{"minigame"});
    ASSERT_EQ(cases().size(), 1u);
    EXPECT_EQ(cases()[0], "room_open: profile me health=" + std::to_string(start - pier->energyCost()));
}

// Leaving a room ends its play and goes to the map behind the splash (1 s); with an
// interview queued to show first, behind the black fade (0.6 s).
TEST_F(RoomCommandsTest, CloseRoomEndsThePlayAndGoesToTheMapBehindTheSplashOrTheFade) {
    fader();
    for (const bool interview : {false, true}) {
        SCOPED_TRACE(interview ? "an interview waits" : "nothing waits");
        openPier();
        FaderEffector::release();
        advance(2);
        locations.clear();
        if (interview)
            in.getInstance<CurrentScreen>()->pushIntermediateScreen(std::make_shared<QueuedInterview>());
        in.getInstance<NtfCloseRoom>()->dispatch();
        EXPECT_FALSE(in.hasMapping<RoomController>());
        EXPECT_FALSE(in.hasMapping<PlayRoomScore>());
        EXPECT_FALSE(in.hasMapping<PlayRoomInfoCollection>());
        const double down = interview ? FaderEffector::FADE_IN_TIME : FaderEffector::SPLASH_SHOW_TIME;
        advance(down - 0.05);
        EXPECT_TRUE(locations.empty()) << ::testing::PrintToString(locations);
        advance(0.1);
        EXPECT_EQ(locations, Lines{"map"});
        FaderEffector::release();
        advance(2);
    }
}

// The twist's darkening: the suspension is released when the screen is dark (0.5 s) and
// the sheet is gone when it has cleared (1.5 s); a win takes it away at once.
TEST_F(RoomCommandsTest, TheSwapsDarkeningReleasesAtHalfASecondAndAWinEndsIt) {
    struct Hold final : Suspended {
        int* released;
        explicit Hold(int* count) : released(count) {}
        void release() override { ++*released; }
    };
    startApplication();
    const auto view = std::make_shared<ApplicationView>();
    in.map<ApplicationView>().toValue(view);
    auto item = std::make_shared<ScreenQueueItemImpl>(LocationType::PLAYER_ROOM, ScreenData());
    item->reset();
    view->showScreen(item);
    auto& screen =
        dynamic_cast<platform::display::DisplayObjectContainer&>(view->activeScreen()->screenViewRoot());
    const int children = screen.numChildren();
    for (const bool win : {false, true}) {
        SCOPED_TRACE(win ? "won while dark" : "played through");
        int released = 0;
        in.getInstance<NtfPlayRoomSuspended>()->dispatch(std::make_shared<Hold>(&released));
        ASSERT_EQ(screen.numChildren(), children + 1);
        const auto sheet = screen.getChildAt(std::min(1, children));
        EXPECT_EQ(sheet->alpha(), 0);
        advance(0.45);
        EXPECT_EQ(released, 0);
        advance(0.1);
        EXPECT_EQ(released, 1);
        EXPECT_EQ(sheet->alpha(), 1);
        if (win) {
            in.getInstance<NtfPlayRoomComplete>()->dispatch(
                std::make_shared<PlayRoomCompleteParams>(pier, true, 10, 1000));
            EXPECT_EQ(screen.numChildren(), children);
            continue;
        }
        advance(0.9);
        EXPECT_EQ(screen.numChildren(), children + 1);
        advance(0.1);
        EXPECT_EQ(screen.numChildren(), children);
        EXPECT_EQ(released, 1);
    }
}

// A lost play only opens "room_fail" with its fields and resets the power-up counters:
// no announcement, no reward, the same mode next time. A won play reports the power-ups
// used (only those above 0), is announced before it pays, pays the level's currency and
// experience with the room's friend help (used up) and draws the next mode.
TEST_F(RoomCommandsTest, ACompletionReportsThePlayAndPaysOnlyAWin) {
    const auto soft = in.getInstance<UserSoftCurrencyValue>();
    const auto experience = in.getInstance<UserExpirience>();
    std::vector<int32_t> softWhenAnnounced;
    listening.push_back(in.getInstance<NtfPlayRoomComplete>()->add(
        [&](const auto&) { softWhenAnnounced.push_back(soft->softCurrencyValue()); }));
    const auto fields = [&] {
        const auto actions = registry->open("rur3")->get("statistic").get("actions");
        return actions.asList().back().get("context").toJson();
    };
    const int32_t coins = soft->softCurrencyValue();
    const int32_t exp = experience->experience();

    opened->bombUseCount = 2;
    in.getInstance<NtfStartRoomCompleteCommand>()->dispatch(
        std::make_shared<PlayRoomCompleteParams>(pier, false, 0, 5000));
    Statistics::endCase(RoomComplete::ROOM_FAIL);
    EXPECT_EQ(
        fields(),
        R"({"room":"pier","game_mode":"words","game_anomaly":"none","skill_level":1,"bomb_use":2,"@type":"room_fail"})");
    EXPECT_EQ(opened->bombUseCount, 0);
    EXPECT_TRUE(softWhenAnnounced.empty());
    EXPECT_EQ(soft->softCurrencyValue(), coins);

    const auto social = in.getInstance<SocialBuffs>();
    social->addBuff("pier", "money", 15, "fb-1");
    opened->laserUseCount = 1;
    in.getInstance<NtfStartRoomCompleteCommand>()->dispatch(
        std::make_shared<PlayRoomCompleteParams>(pier, true, 10, 5000));
    Statistics::endCase(RoomComplete::ROOM_COMPLETE);
    EXPECT_EQ(
        fields(),
        R"({"room":"pier","game_mode":"words","game_anomaly":"none","skill_level":1,"laser_use":1,"@type":"room_complete"})");
    EXPECT_EQ(opened->laserUseCount, 0);
    EXPECT_EQ(softWhenAnnounced, std::vector<int32_t>{coins});
    EXPECT_EQ(soft->softCurrencyValue(), coins + 90 + 13) << "90 and 15 % of it, cut";
    EXPECT_EQ(experience->experience(), exp + 15);
    EXPECT_FALSE(social->getBuffForTarget("pier", "money"));
}

// A room's new skill level pays its energy at once, up to the maximum, and queues the
// level-up window 100 ms later.
TEST_F(RoomCommandsTest, ANewSkillLevelPaysItsEnergyToTheMaximumAndQueuesItsWindow) {
    const auto rewarding = room(R"({"name": "dock", "roomSkillLevel": [{"name": "1"},
        {"name": "2", "rewardEnergy": 10}]})",
                                2);
    const auto plain = room(R"({"name": "shed", "roomSkillLevel": [{"name": "1"}]})");
    const int32_t max = health()->healthMax();
    const struct {
        std::shared_ptr<PlayRoomProfile> room;
        int32_t before, after;
    } cases_[] = {{rewarding, max - 5, max},
                  {rewarding, max + 20, max + 20},
                  {rewarding, max - 20, max - 10},
                  {plain, max - 20, max - 20}};
    for (const auto& c : cases_) {
        health()->setHealth(c.before);
        in.getInstance<NtfPlayRoomSkillLevelUp>()->dispatch(c.room);
        EXPECT_EQ(health()->health(), c.after) << c.before;
        EXPECT_FALSE(window<LocationLevelUpWindowView>()) << "not before 100 ms";
        clock.advance(static_cast<int64_t>(ShowLocationLevelWindow::WINDOW_DELAY_MS));
        turns(1);
        const auto queued = windows->windowQueue();
        const auto open = window<LocationLevelUpWindowView>();
        EXPECT_TRUE(open || !queued.empty()) << c.before;
        if (open) windows->removeWindow(open);
        for (const auto& waiting : windows->windowQueue()) windows->removeWindow(waiting);
    }
}

// Without a tutorial service every tutorial counts as missing: the room's steps are asked
// for. A running general tutorial skips its steps placed elsewhere, up to its fifth.
TEST_F(RoomCommandsTest, TheRoomsTutorialsGoOnInsideTheRoom) {
    int deactivated = 0;
    int requested = 0;
    listening.push_back(in.getInstance<NtfDeactivateStep>()->add([&] { ++deactivated; }));
    listening.push_back(in.getInstance<NtfTutorialStepRequest>()->add([&] { ++requested; }));
    in.getInstance<NtfPlayRoomStartAnimationComplete>()->dispatch();
    EXPECT_EQ(deactivated, 0);
    EXPECT_EQ(requested, 1);

    struct Step final : TutorialStep {
        std::string where;
        explicit Step(std::string place) : where(std::move(place)) {}
        bool lockScreen() const override { return false; }
        std::string locationId() const override { return where; }
        std::string conditionType() const override { return "click"; }
    };
    struct General final : Tutorial {
        std::vector<std::string> places{"map", "map", "map", "map", "map", "map", "play_room"};
        int index = 2;
        const std::string& name() const override {
            static const std::string general = StartRoomTutor::GENERAL_TUTOR;
            return general;
        }
        bool started() const override { return true; }
        bool completed() const override { return false; }
        std::shared_ptr<TutorialStep> tutorialStep() const override {
            return std::make_shared<Step>(places.at(static_cast<size_t>(index)));
        }
        int steps() const override { return index; }
        int currentStepIndex() const override { return index; }
        void skipCurrentStep() override { ++index; }
        void manualRunStep() override {}
    };
    struct Tutorials final : TutorialController {
        std::shared_ptr<General> general = std::make_shared<General>();
        std::shared_ptr<Tutorial> getTutor(const std::string& name) const override {
            return name == StartRoomTutor::GENERAL_TUTOR ? general : nullptr;
        }
        bool manualStepActive() const override { return false; }
        bool isActiveTutor() const override { return true; }
        bool isActiveTarget(const std::string&) const override { return false; }
    };
    const auto tutorials = std::make_shared<Tutorials>();
    in.map<TutorialController>().toValue(std::static_pointer_cast<TutorialController>(tutorials));
    in.getInstance<NtfPlayRoomStartAnimationComplete>()->dispatch();
    EXPECT_EQ(tutorials->general->index, 5) << "steps 2 to 4 are skipped; the fifth stays, even on the map";
    EXPECT_EQ(deactivated, 1);
    EXPECT_EQ(requested, 2);
}
