/*
 * Plays rooms through their controllers by dispatching the notifications a running game would
 * send, and checks the queue, the score, the countdown and the windows that result. Each fixture
 * test first opens the room with openPier, which sets `info`, then calls play, which builds a
 * controller from it, and takes the controller off again with remove. Two times run side by side:
 * `clock` drives the queue's fill and the video limit, while `juggler` drives the seconds of the
 * score and the countdown. A fake RoomWindows records requests and also answers the controllers'
 * questions about what is open. The last test checks the table of controllers per room mode and
 * needs none of this.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RoomBuilder.h"
#include "game/application/RoomConfig.h"
#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/room/RoomAdSettings.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/model/minigame/DefaultMinigameController.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomCompleteParams.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/RoomWindows.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/room/roomMode/RoomModeFactories.h"
#include "game/model/room/roomMode/TimeModeRoomController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/windows/IWindowDisplayParams.h"
#include "game/notify/NtfAnimatePowerUp.h"
#include "game/notify/NtfClearRoomEffects.h"
#include "game/notify/NtfInterviewEnd.h"
#include "game/notify/NtfMiniGameComplited.h"
#include "game/notify/NtfMiniGameReady.h"
#include "game/notify/NtfOverTimePowerUPActivated.h"
#include "game/notify/NtfOverTimeWindow.h"
#include "game/notify/NtfPlayRoomAnomalyAnimate.h"
#include "game/notify/NtfPlayRoomClosed.h"
#include "game/notify/NtfPlayRoomFreezeTime.h"
#include "game/notify/NtfPlayRoomItemClicked.h"
#include "game/notify/NtfPlayRoomItemFound.h"
#include "game/notify/NtfPlayRoomItemInStackChanged.h"
#include "game/notify/NtfPlayRoomItemInStackUpdated.h"
#include "game/notify/NtfPlayRoomItemRemovedFromStack.h"
#include "game/notify/NtfPlayRoomItemVisibleChanged.h"
#include "game/notify/NtfPlayRoomOpened.h"
#include "game/notify/NtfPlayRoomReady.h"
#include "game/notify/NtfPlayRoomScorePaused.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfPlayRoomStartAnimationComplete.h"
#include "game/notify/NtfPlayRoomUnFreezeTime.h"
#include "game/notify/NtfResourceReferCompleted.h"
#include "game/notify/NtfRoomInited.h"
#include "game/notify/NtfRoomMissClick.h"
#include "game/notify/NtfRoomTimeWarning.h"
#include "game/notify/NtfSaveTutorState.h"
#include "game/notify/NtfisWindowOpened.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "platform/display/Juggler.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/ContentDir.h"

using namespace game;
using Names = std::vector<std::string>;

namespace {

// Root of the content sources; both rooms/pier.json and project/harbour/_project.json are read
// from below it.
const std::filesystem::path CONTENT(testsupport::contentDir());

// The windows room play asks for, recorded.
struct FakeRoomWindows : RoomWindows {
    int closedAll = 0;
    // Doubles as the state of the result window: roomCompleteOpen is true while the list holds
    // anything. A test can therefore raise that window by pushing a null and lower it by clearing
    // the list.
    std::vector<std::shared_ptr<PlayRoomCompleteParams>> results;
    // Cost and video permission of each offer, in order. Closing the window keeps them, so a test
    // can compare the offers of several rounds, and the open state needs its own flag.
    std::vector<std::pair<int32_t, bool>> timeOvers;
    bool timeOverIsOpen = false;
    int adRequests = 0;
    std::vector<std::string> banks;
    // Set by a test to hold the countdown as a tutorial dialog would.
    bool tutorialDialog = false;
    // While false, openDialog refuses and drops the callback; while true, it accepts and keeps the
    // callback in dialogEnd, where it waits for a test to run it.
    bool hasDialogs = false;
    std::function<void()> dialogEnd;

    void closeAllWindows() override { ++closedAll; }
    void openRoomComplete(std::shared_ptr<PlayRoomCompleteParams> params) override {
        results.push_back(std::move(params));
    }
    bool roomCompleteOpen() const override { return !results.empty(); }
    void openTimeOver(int32_t cost, bool canWatchAd) override {
        timeOvers.emplace_back(cost, canWatchAd);
        timeOverIsOpen = true;
    }
    void closeTimeOver() override { timeOverIsOpen = false; }
    bool timeOverOpen() const override { return timeOverIsOpen; }
    void requestAdContent() override { ++adRequests; }
    void openBank(const std::string& page) override { banks.push_back(page); }
    bool tutorialDialogShown() const override { return tutorialDialog; }
    bool openDialog(const std::string&, const std::string&, std::function<void()> onEnd) override {
        if (!hasDialogs) return false;
        dialogEnd = std::move(onEnd);
        return true;
    }
};

// A window that waits to show over the play room while `pending` is set.
struct PendingInterview : IWindowDisplayParams {
    // Neither a pop-up nor tied to a location, so it counts as a window that holds back the start
    // of the score.
    bool isPopUpWindow() const override { return false; }
    bool canShowOverLocation(const LocationType&) const override { return true; }
};

// The pier on the real loader, opened, with the room's notifications and a store; `level`
// edits the first skill level of its record.
struct RoomPlayTest : loadertest::LoaderFixture {
    platform::display::Juggler juggler;
    // Installed as a process-wide pointer in SetUp, as the juggler is, so TearDown has to reset
    // both before these members are destroyed.
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    std::shared_ptr<FakeRoomWindows> windows = std::make_shared<FakeRoomWindows>();
    std::shared_ptr<OpenedRoom> opened;
    std::shared_ptr<PlayRoomInfo> info;
    std::vector<platform::mvc::ScopedConnection> listening;
    Names heard;
    std::vector<int> warnings;
    // Read at each NtfisWindowOpened dispatch, so flipping it takes effect at the next question
    // without connecting a new listener.
    bool interviewPending = false;

    // The fold maps each type in turn as a singleton. That is what makes ntf hand a test the same
    // object the controllers listen to; with separate instances a dispatch would reach nobody.
    template <class... N>
    void mapNotifications() {
        (in.map<N>().asSingleton(), ...);
    }
    template <class N>
    std::shared_ptr<N> ntf() {
        return in.getInstance<N>();
    }

    // The base goes first because the steps below use its injector, directory and clock. The
    // notifications are mapped before OpenedRoom is fetched, so that they can be resolved by
    // whatever is created from there on.
    void SetUp() override {
        LoaderFixture::SetUp();
        TweenAnimationUtils::useJuggler(&juggler);
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        mapNotifications<NtfPlayRoomItemVisibleChanged, NtfPlayRoomItemInStackChanged, NtfPlayRoomOpened,
                         NtfPlayRoomClosed, NtfPlayRoomFreezeTime, NtfPlayRoomUnFreezeTime,
                         NtfPlayRoomScorePaused, NtfPlayRoomScoreResumed, NtfRoomInited, NtfPlayRoomReady,
                         NtfisWindowOpened, NtfInterviewEnd, NtfPlayRoomItemClicked,
                         NtfPlayRoomItemInStackUpdated, NtfPlayRoomItemFound, NtfPlayRoomItemRemovedFromStack,
                         NtfClearRoomEffects, NtfSaveTutorState, NtfRoomTimeWarning, NtfOverTimeWindow,
                         NtfRoomMissClick, NtfOverTimePowerUPActivated, NtfAnimatePowerUp,
                         NtfPlayRoomAnomalyAnimate, NtfMiniGameReady, NtfMiniGameComplited,
                         NtfPlayRoomStartAnimationComplete>();
        in.map<OpenedRoom>().asSingleton();
        // Mapped under the interface, while the fixture keeps the concrete pointer to read the
        // records and set the answers.
        in.map<RoomWindows>().toValue(std::static_pointer_cast<RoomWindows>(windows));
        in.map<AudioPlayer>().asSingleton();
        // Two videos per five minutes; VideoContinuesAreLimitedPerPeriodAcrossRooms counts on
        // exactly these numbers.
        in.map<RoomAdSettings>().toValue(std::make_shared<RoomAdSettings>(
            std::make_shared<AssetEnvironment>("common", nullptr),
            platform::core::Value::fromJson(R"({"defaultWatchCount": 2, "defaultRestartTime": 5})")));
        opened = in.getInstance<OpenedRoom>();
        // The pack is built from its JSON source for each test and written to the place that
        // openPier's "app:/rooms/pier.zip" names.
        const auto packs = content::RoomBuilder::buildFile(CONTENT / "rooms/pier.json");
        write(dir / "app/rooms/pier.zip", std::string(packs.room.begin(), packs.room.end()));
        // This notification is a question: listeners answer by appending to the list they are
        // handed, and an untouched list means that nothing waits.
        listening.push_back(ntf<NtfisWindowOpened>()->add([this](const auto& list, const LocationType*) {
            if (interviewPending) list->push_back(std::make_shared<PendingInterview>());
        }));
        listening.push_back(ntf<NtfRoomTimeWarning>()->add([this](int level) { warnings.push_back(level); }));
        listening.push_back(
            ntf<NtfPlayRoomItemFound>()->add([this](const std::shared_ptr<IPlayRoomItemInfo>& item) {
                heard.push_back("found " + item->shortName());
            }));
        // Switching a pulse off is left out, so `heard` holds finds and started pulses in the
        // order they came.
        listening.push_back(ntf<NtfAnimatePowerUp>()->add([this](const std::string& name, bool on) {
            if (on) heard.push_back("pulse " + name);
        }));
    }
    // Listeners go first, while the notifications they are connected to still exist. The global
    // pointers are cleared next, and the base is torn down last.
    void TearDown() override {
        listening.clear();
        TweenAnimationUtils::useJuggler(nullptr);
        platform::runtime::LocalStoreRegistry::install(nullptr);
        LoaderFixture::TearDown();
    }

    // Opens the pier with its first level edited: `count` items to find (from its easy
    // and medium pools) and `time` seconds.
    void openPier(int count = 4, int time = 300) {
        std::ifstream file(CONTENT / "project/harbour/_project.json");
        nlohmann::json project = nlohmann::json::parse(file);
        nlohmann::json pier = project["data"]["room"][0];
        pier["src"] = "app:/rooms/pier.zip";
        auto& level = pier["roomSkillLevel"][0];
        // The first four items come from the easy pool and the rest from the medium one: 6 gives 4
        // and 2, 2 gives 2 and 0, and 0 gives 0 and 0.
        level["easyCount"] = std::min(count, 4);
        level["mediumCount"] = std::max(0, count - 4);
        level["time"] = time;
        // The score a won room reports, compared as 10 in the completion test.
        level["skillPoints"] = 10;
        auto record = std::make_shared<RoomAsset>(std::make_shared<AssetEnvironment>("case_1", nullptr),
                                                  platform::core::Value::fromJson(pier.dump()),
                                                  RoomAsset::Location{platform::core::Value("case_1")});
        info = std::make_shared<PlayRoomInfo>(std::make_shared<PlayRoomProfile>(record));
        // The info is made by hand and not by the injector, so its dependencies have to be filled
        // in before register_ starts the load.
        in.injectInto(info);
        bool built = false;
        // Connected before register_, so that a completion cannot slip by unheard.
        auto done = ntf<NtfResourceReferCompleted>()->add(
            [&](const std::shared_ptr<IResourceRefer>&) { built = true; });
        info->register_();
        // The wait also ends on an error, so a failed load shows its text in the assertion below.
        testsupport::turnUntil(*loop, [&] { return built || !info->error().empty(); });
        ASSERT_TRUE(built) << info->error();
        opened->openRoom(info);
    }

    // A registered controller of the opened room, its items filled.
    template <class C>
    std::shared_ptr<C> play() {
        // Takes the profile from `info`, so openPier must have run before.
        auto controller = std::make_shared<C>(info->roomProfile());
        in.getInstance<ActorInjector>()->registerActor(controller);
        // The queue is filled after a delay. Moving the clock by that delay makes the fill due,
        // and turning the loop then runs it; until both have happened there is nothing to search.
        clock.advance(DefaultRoomController::FILL_DELAY_MS);
        turns();
        return controller;
    }

    // Positions shift as items are found, so fetch the items a test needs before tapping. An index
    // past the end throws from at().
    std::shared_ptr<PlayRoomItemInfo> queued(const DefaultRoomController& controller, size_t index) {
        return controller.searchQueue().at(index);
    }
    static Names names(const std::vector<std::shared_ptr<PlayRoomItemInfo>>& items) {
        Names out;
        for (const auto& item : items) out.push_back(item->shortName());
        return out;
    }
    // Lists in the order of info->items(), so comparing with the head of the queue checks the
    // order as well as the members.
    Names stack() const {
        Names out;
        for (const auto& item : info->items())
            if (item->inStack()) out.push_back(item->shortName());
        return out;
    }
    // A find has two halves: tap sends the click that collects the item, and land reports that its
    // flight has ended. A room does not complete on the tap alone.
    void tap(const std::shared_ptr<PlayRoomItemInfo>& item) { ntf<NtfPlayRoomItemClicked>()->dispatch(item); }
    void land(const std::shared_ptr<PlayRoomItemInfo>& item) {
        ntf<NtfPlayRoomItemRemovedFromStack>()->dispatch(item);
    }
    // Moves the score and the countdown but not `clock`, so it brings neither a queue fill nor a
    // new video any nearer.
    void frame(double seconds) { juggler.advanceTime(seconds); }
};

}  // namespace

TEST_F(RoomPlayTest, TheStackShowsTheFirstQueuedItemsAndAFindMovesTheNextIn) {
    openPier(6);
    const auto controller = play<DefaultRoomController>();
    ASSERT_EQ(controller->searchQueue().size(), 6u);
    const Names queue = names(controller->searchQueue());
    // Six items are queued but the stack holds four, which leaves queue positions 4 and 5 outside
    // it.
    EXPECT_EQ(stack(), Names(queue.begin(), queue.begin() + 4));
    // Every placed item shows, queued or not.
    EXPECT_EQ(info->visibleItems().size(), info->items().size());
    EXPECT_EQ(controller->searchProgressValue(), 0);
    EXPECT_EQ(controller->searchProgressMaximim(), 6);

    // A tap outside the stack (the fifth queued item, a decoy) changes nothing.
    const auto fifth = queued(*controller, 4);
    tap(fifth);
    tap(info->items().back());
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(fifth->visible());

    const auto second = queued(*controller, 1);
    tap(second);
    EXPECT_EQ(heard, Names{"found " + second->shortName()});
    EXPECT_FALSE(second->visible());
    // The stack held positions 0 to 3. Taking out position 1 lets position 4 in, and the queue
    // shrinks from 6 to 5.
    EXPECT_TRUE(fifth->inStack());
    EXPECT_EQ(controller->searchQueue().size(), 5u);
    EXPECT_EQ(controller->searchProgressValue(), 1);
    EXPECT_EQ(names(controller->collected()), Names{second->shortName()});
    EXPECT_EQ(controller->score()->collectedItems(), 1);
    EXPECT_EQ(controller->score()->availableItems(), 0) << "no controller is mapped as RoomController";

    // An item taken off the stack by another part leaves the search as if found.
    const auto first = queued(*controller, 0);
    first->setInStack(false);
    EXPECT_EQ(controller->searchProgressValue(), 2);
    // Clearing the flag counts as progress, from 1 to 2, but does not hide the item, whereas the
    // tapped one above was hidden.
    EXPECT_TRUE(first->visible());
    controller->remove();
}

TEST_F(RoomPlayTest, OnlyTheFlightOfTheFindThatEmptiedTheQueueCompletesTheRoomOnce) {
    openPier(2);
    auto* sound = in.getInstance<AudioPlayer>().get();
    const auto controller = play<DefaultRoomController>();
    ASSERT_EQ(controller->searchQueue().size(), 2u);
    const auto a = queued(*controller, 0);
    // Both items are fetched before the first tap; after it the queue holds one item and index 1
    // would throw.
    const auto b = queued(*controller, 1);
    tap(a);
    tap(b);
    // The last find's flight ends first: the room completes; a's later flight adds nothing.
    land(b);
    ASSERT_EQ(windows->results.size(), 1u);
    land(a);
    // The same flight reported a second time must not open a second result either.
    land(b);
    EXPECT_EQ(windows->results.size(), 1u);
    const auto& result = *windows->results[0];
    EXPECT_TRUE(result.success());
    EXPECT_EQ(result.score(), 10);
    // The result carries the controller's own score object, not just its numbers.
    EXPECT_EQ(result.roomScore(), controller->score());
    EXPECT_EQ(windows->closedAll, 1);
    EXPECT_EQ(sound->startedSounds(), Names{DefaultRoomController::COMPLETE_SOUND});
    controller->remove();
}

TEST_F(RoomPlayTest, ALevelWithNothingToFindStillSearchesOneItem) {
    // Both pools are asked for 0 items, yet one is queued and the maximum is 1, so the room can
    // still be finished and its progress never has a maximum of zero.
    openPier(0);
    const auto controller = play<DefaultRoomController>();
    EXPECT_EQ(controller->searchQueue().size(), 1u);
    EXPECT_EQ(controller->searchProgressMaximim(), 1);
    EXPECT_EQ(controller->score()->maxItems(), 1);
    const auto only = queued(*controller, 0);
    tap(only);
    land(only);
    EXPECT_EQ(windows->results.size(), 1u);
    controller->remove();
}

TEST_F(RoomPlayTest, TheScoreStartsOnRoomReadyOnlyOnceNoInterviewWaits) {
    openPier();
    const auto controller = play<DefaultRoomController>();
    const auto score = controller->score();
    // The score is mapped in the injector while the controller plays, so other parts can fetch it;
    // remove takes the mapping away again, as the last check shows.
    EXPECT_EQ(in.getInstance<PlayRoomScore>(), score);
    EXPECT_TRUE(score->paused());
    interviewPending = true;
    ntf<NtfPlayRoomReady>()->dispatch(info);
    EXPECT_TRUE(score->paused());
    // The end of an interview does not start the score by itself. It makes the controller ask
    // again whether a window waits, and here one still does.
    ntf<NtfInterviewEnd>()->dispatch(nullptr);
    EXPECT_TRUE(score->paused());
    interviewPending = false;
    ntf<NtfInterviewEnd>()->dispatch(nullptr);
    EXPECT_FALSE(score->paused());
    controller->remove();
    EXPECT_FALSE(in.hasMapping<PlayRoomScore>());
}

TEST_F(RoomPlayTest, TheScoreCountsOnlyWhileNeitherPausedNorFrozen) {
    openPier();
    const auto controller = play<DefaultRoomController>();
    const auto score = controller->score();
    std::vector<bool> pauses;
    int announced = 0;
    listening.push_back(score->pauseSignal().add([&](bool on) { pauses.push_back(on); }));
    listening.push_back(score->propertyChangedSignal().add(
        [&](INotifyPropertyChanged*, const std::string& name, const platform::core::Value&) {
            if (name == "displayedTime") ++announced;
        }));
    score->register_();  // a second registration adds no second clock entry
    score->resume();
    // 24.9 ms read as 24, because time() drops the fraction. If the second registration had added
    // another clock entry, the frame would count twice and read 49.
    frame(0.0249);
    EXPECT_EQ(score->time(), 24);
    EXPECT_EQ(announced, 1);

    ntf<NtfPlayRoomFreezeTime>()->dispatch();
    // Freezing silences the looped sounds (the clock's ticking).
    EXPECT_EQ(in.getInstance<AudioPlayer>()->getVolume(AudioChenals::LOOPED_SOUNDS), 0);
    // Pause and freeze are separate states: this pause and resume happen inside a freeze, and the
    // pause further down outlasts the unfreeze.
    ntf<NtfPlayRoomScorePaused>()->dispatch();
    ntf<NtfPlayRoomScoreResumed>()->dispatch();
    frame(1);
    EXPECT_EQ(score->time(), 24) << "still frozen after a resume";
    ntf<NtfPlayRoomScorePaused>()->dispatch();
    ntf<NtfPlayRoomUnFreezeTime>()->dispatch();
    frame(1);
    EXPECT_EQ(score->time(), 24) << "still paused after an unfreeze";
    EXPECT_EQ(announced, 1);
    // The signal follows pausing alone: resume gives false, then the notifications give true,
    // false and true. Freezing and unfreezing add no entry.
    EXPECT_EQ(pauses, (std::vector<bool>{false, true, false, true}));
    // Unfreezing gave them the effects' volume again.
    EXPECT_EQ(in.getInstance<AudioPlayer>()->getVolume(AudioChenals::LOOPED_SOUNDS), 1);
    controller->remove();
    ntf<NtfPlayRoomScoreResumed>()->dispatch();
    frame(1);
    EXPECT_EQ(score->time(), 24) << "removed, it hears nothing and leaves the clock";
    EXPECT_FALSE(juggler.contains(score.get()));
}

TEST_F(RoomPlayTest, TheCountdownWarnsByTheTimeLeft) {
    openPier();
    const auto controller = play<TimeModeRoomController>();
    controller->score()->resume();
    // Seconds left, the warning level and the reading in milliseconds. The edges matter: exactly
    // 10 is still level 1 while 9.99 is level 2, and 0 has a level of its own, -1.
    const struct {
        double left;
        int level;
        int32_t shown;
    } cases[] = {{19.99, 1, 19990}, {10, 1, 10000}, {9.99, 2, 9990}, {0, -1, 0}, {25, 0, 25000}};
    for (const auto& c : cases) {
        controller->setTimeLess(c.left);
        // Reading displayedTime is what sends the warning, so the list is emptied after the time
        // is set and before the read.
        warnings.clear();
        EXPECT_EQ(controller->score()->displayedTime(), c.shown) << c.left;
        EXPECT_EQ(warnings, std::vector<int>{c.level}) << c.left;
    }
    controller->score()->pause();
    warnings.clear();
    // The value is dropped; the read is made for the warning it sends.
    controller->score()->displayedTime();
    EXPECT_EQ(warnings, std::vector<int>{0});
    controller->remove();
}

TEST_F(RoomPlayTest, TimeOversOfferDoublingContinuesThatGiveExactlyThirtySeconds) {
    // One second on the level's clock, which the first check reads back as the time left.
    openPier(4, 1);
    const auto controller = play<TimeModeRoomController>();
    EXPECT_EQ(controller->timeLess(), 1);
    ntf<NtfPlayRoomReady>()->dispatch(info);
    ASSERT_FALSE(controller->score()->paused());

    std::vector<int32_t> costs;
    for (int round = 0; round < 3; ++round) {
        controller->setTimeLess(0.01);
        // The frame overshoots: 0.01 less 0.03 leaves -0.02, which opens the window and pauses the
        // score. The continue then gives exactly 30 and not 29.98, so the overshoot is forgiven.
        frame(0.03);
        ASSERT_TRUE(windows->timeOverIsOpen) << round;
        EXPECT_TRUE(controller->score()->paused());
        costs.push_back(windows->timeOvers.back().first);
        EXPECT_NEAR(controller->timeLess(), -0.02, 1e-9);
        // With nothing to pay with, buying sends the player to the "hard" page of the bank and
        // leaves the offer open, so the video can still be chosen.
        ntf<NtfOverTimeWindow>()->dispatch(TimeModeRoomController::BUY);  // no hard currency
        EXPECT_TRUE(windows->timeOverIsOpen);
        ntf<NtfOverTimeWindow>()->dispatch(TimeModeRoomController::AD);
        EXPECT_FALSE(windows->timeOverIsOpen);
        EXPECT_EQ(controller->timeLess(), 30);
        controller->score()->resume();
    }
    // Each offer in the same room costs twice the one before.
    EXPECT_EQ(costs, (std::vector<int32_t>{4, 8, 16}));
    EXPECT_EQ(windows->banks, (Names{"hard", "hard", "hard"}));
    // The first offer allowed a video; after one in this room, no more.
    EXPECT_TRUE(windows->timeOvers[0].second);
    EXPECT_FALSE(windows->timeOvers[1].second);
    controller->remove();
}

TEST_F(RoomPlayTest, VideoContinuesAreLimitedPerPeriodAcrossRooms) {
    openPier();
    // Two continues in two rooms within five minutes; a third is refused until five
    // minutes after the first.
    for (int room = 0; room < 2; ++room) {
        // The room is opened once; each new controller counts as a new play with its own single
        // video, while the limit per period carries over.
        const auto controller = play<TimeModeRoomController>();
        EXPECT_TRUE(controller->canWatchAd()) << room;
        ntf<NtfOverTimeWindow>()->dispatch(TimeModeRoomController::AD);
        EXPECT_FALSE(controller->canWatchAd()) << "one video per room";
        // Removed before the next controller is made, or it would also hear the next AD dispatch.
        controller->remove();
        clock.advance(60'000);
    }
    const auto third = play<TimeModeRoomController>();
    EXPECT_FALSE(third->canWatchAd());
    // The first video now lies 1 + 1 + 3 minutes and 1 ms back, plus the fill delays play has
    // added. The second is at least a minute younger, so one of the two places is free again.
    clock.advance(3 * 60'000 + 1);
    EXPECT_TRUE(third->canWatchAd());
    third->remove();
}

TEST_F(RoomPlayTest, PenaltiesBonusesAndTheStopsOfTheCountdown) {
    openPier(4, 5);
    const auto controller = play<TimeModeRoomController>();
    ntf<NtfPlayRoomReady>()->dispatch(info);
    // Five seconds less a penalty of 9 ends at 0 and not at -4, and the penalty itself does not
    // open the time-over window.
    ntf<NtfRoomMissClick>()->dispatch(9, platform::display::Point{});
    EXPECT_EQ(controller->timeLess(), 0) << "a penalty stops at 0";
    EXPECT_FALSE(windows->timeOverIsOpen);
    ntf<NtfOverTimePowerUPActivated>()->dispatch(20);
    EXPECT_EQ(controller->timeLess(), 20);

    // Three stops are tried in turn: a freeze, a tutorial dialog and the result window. Each gets
    // a frame of 5 seconds that must leave the countdown where it was, and the frame between the
    // last two shows that it does run otherwise, from 20 to 15.
    ntf<NtfPlayRoomFreezeTime>()->dispatch();
    frame(5);
    ntf<NtfPlayRoomUnFreezeTime>()->dispatch();
    windows->tutorialDialog = true;
    frame(5);
    windows->tutorialDialog = false;
    EXPECT_EQ(controller->timeLess(), 20);
    frame(5);
    EXPECT_EQ(controller->timeLess(), 15);
    // Makes sure the score is running, so that the result window alone accounts for the stop.
    controller->score()->resume();
    windows->results.push_back(nullptr);  // the result window is up
    frame(5);
    EXPECT_EQ(controller->timeLess(), 15);
    controller->remove();
}

TEST_F(RoomPlayTest, TheLaserSlotPulsesAfterTenWholeSecondsWithoutAFind) {
    // The test uses 9 + 1 + 12 + 9 + 1 = 32 seconds, so a minute keeps the time-over window out of
    // it.
    openPier(4, 60);
    const auto controller = play<TimeModeRoomController>();
    ntf<NtfPlayRoomReady>()->dispatch(info);
    // The clock's reading runs the hint, as the top panel reads it.
    const auto seconds = [&](int count) {
        // Whole one-second frames followed by a single reading; the hint is checked at the
        // reading.
        for (int i = 0; i < count; ++i) frame(1);
        controller->score()->displayedTime();
    };
    seconds(9);
    EXPECT_TRUE(heard.empty());
    seconds(1);
    EXPECT_EQ(heard, Names{"pulse laser"});
    seconds(12);
    EXPECT_EQ(heard.size(), 1u) << "once, until re-armed";
    // A find re-arms the hint (the tap sends ("laser", false)).
    tap(queued(*controller, 0));
    ntf<NtfAnimatePowerUp>()->dispatch("laser", false);
    // Drops the "found" entry that the tap has just added.
    heard.clear();
    seconds(9);
    EXPECT_TRUE(heard.empty());
    seconds(1);
    EXPECT_EQ(heard, Names{"pulse laser"});
    controller->remove();
}

TEST_F(RoomPlayTest, GivingUpOpensAFailedResultWithNoScore) {
    openPier(4, 1);
    auto* sound = in.getInstance<AudioPlayer>().get();
    const auto controller = play<TimeModeRoomController>();
    ntf<NtfPlayRoomReady>()->dispatch(info);
    // 0.5 and 0.6 add up to 1.1 seconds against a limit of 1, so the second frame runs the time
    // out.
    frame(0.5);
    frame(0.6);
    ASSERT_TRUE(windows->timeOverIsOpen);
    std::vector<bool> pauses;
    // Connected after the time ran out, so the pause that came with the window is not in the list.
    listening.push_back(controller->score()->pauseSignal().add([&](bool on) { pauses.push_back(on); }));
    int cleared = 0;
    listening.push_back(ntf<NtfClearRoomEffects>()->add([&] { ++cleared; }));
    ntf<NtfOverTimeWindow>()->dispatch(TimeModeRoomController::OUT);
    ASSERT_EQ(windows->results.size(), 1u);
    const auto& result = *windows->results[0];
    EXPECT_FALSE(result.success());
    EXPECT_EQ(result.score(), 0);
    EXPECT_EQ(result.time(), controller->score()->time());
    // A failed result carries no score object, so code that reads these params has to allow for
    // null.
    EXPECT_EQ(result.roomScore(), nullptr);
    // Giving up sends one signal, a false, and still leaves the score paused.
    EXPECT_EQ(pauses, std::vector<bool>{false});
    EXPECT_TRUE(controller->score()->paused());
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(sound->startedSounds(), Names{TimeModeRoomController::FAIL_SOUND});
    controller->remove();
}

// A mini-game's clock waits for the game: the room being ready starts nothing, the
// game's first "ready" enables the pause and starts the clock only once no window waits
// to stay over the play room, and later reports change nothing.
TEST_F(RoomPlayTest, AMiniGamesClockStartsAtTheGamesReadyOnceNoWindowWaits) {
    openPier();
    const auto controller = play<DefaultMinigameController>();
    const auto score = controller->score();
    int enabled = 0;
    listening.push_back(ntf<NtfPlayRoomStartAnimationComplete>()->add([&] { ++enabled; }));
    EXPECT_TRUE(controller->searchQueue().empty()) << "a mini-game searches no items";
    ntf<NtfPlayRoomReady>()->dispatch(info);
    EXPECT_TRUE(score->paused());
    interviewPending = true;
    // The ready report has two effects that part here: the start notification goes out at once,
    // while the clock stays paused because a window waits.
    ntf<NtfMiniGameReady>()->dispatch();
    EXPECT_EQ(enabled, 1);
    EXPECT_TRUE(score->paused());
    ntf<NtfInterviewEnd>()->dispatch(nullptr);
    EXPECT_TRUE(score->paused()) << "the window still waits";
    interviewPending = false;
    ntf<NtfInterviewEnd>()->dispatch(nullptr);
    EXPECT_FALSE(score->paused());
    EXPECT_TRUE(controller->started());
    ntf<NtfMiniGameReady>()->dispatch();
    EXPECT_EQ(enabled, 1);
    // Taken just before the frame, so the check does not depend on the level's time.
    const double before = controller->timeLess();
    frame(2);
    EXPECT_NEAR(controller->timeLess(), before - 2, 1e-6);
    controller->remove();
}

// The first completion report ends the play as a won room, whatever it says; a second
// opens no second result window. Reports after the controller is gone reach nothing.
TEST_F(RoomPlayTest, AMiniGameCompletesOnceAndAlwaysAsAWin) {
    for (const bool counts : {true, false}) {
        SCOPED_TRACE(counts);
        // Results of the first pass would otherwise read as a result window that is already open.
        windows->results.clear();
        openPier();
        const auto controller = play<DefaultMinigameController>();
        ntf<NtfMiniGameReady>()->dispatch();
        ntf<NtfMiniGameComplited>()->dispatch(counts);
        ntf<NtfMiniGameComplited>()->dispatch(true);
        ASSERT_EQ(windows->results.size(), 1u);
        EXPECT_TRUE(windows->results[0]->success());
        EXPECT_TRUE(controller->score()->paused());
        controller->remove();
        ntf<NtfMiniGameComplited>()->dispatch(true);
        EXPECT_EQ(windows->results.size(), 1u);
    }
}

TEST(RoomControllersTest, CountdownControllersPlayTheElevenRoomModesAndTheMiniGameModes) {
    RoomModeFactories factories;
    // Uses the game's own registration, so a mode that is left out or bound to another controller
    // fails below.
    RoomConfig::registerControllers(factories);
    // The smallest record these checks need: one level of 90 seconds. The controllers are never
    // registered, so the 90 they report comes from the profile alone.
    const auto profile = std::make_shared<PlayRoomProfile>(std::make_shared<RoomAsset>(
        std::make_shared<AssetEnvironment>("case_1", nullptr),
        platform::core::Value::fromJson(R"({"name": "pier", "roomSkillLevel": [{"name": "1", "time": 90}]})"),
        RoomAsset::Location{platform::core::Value("case_1")}));
    for (const auto* mode :
         {&RoomGameModeType::WORDS, &RoomGameModeType::MIXED_WORDS, &RoomGameModeType::SHADOWS,
          &RoomGameModeType::NIGHT, &RoomGameModeType::TIME_MODE, &RoomGameModeType::WORDS_INVISIBLE_INK,
          &RoomGameModeType::ZOOM_MODE, &RoomGameModeType::ULTRAVIOLET}) {
        // The cast gives null both for a missing controller and for one of another type, so one
        // check covers both.
        const auto controller =
            std::dynamic_pointer_cast<TimeModeRoomController>(factories.createController(*mode, profile));
        ASSERT_NE(controller, nullptr) << mode->name();
        EXPECT_EQ(controller->timeLess(), 90) << mode->name();
    }
    for (const auto* mode :
         {&RoomGameModeType::PAIR, &RoomGameModeType::ONE_ITEM, &RoomGameModeType::TWISTER})
        EXPECT_NE(
            std::dynamic_pointer_cast<TimeModeRoomController>(factories.createController(*mode, profile)),
            nullptr)
            << mode->name();
    for (const auto* mode : {&RoomGameModeType::MINIGAME_PAIR, &RoomGameModeType::MINIGAME_HEXAGON})
        EXPECT_NE(
            std::dynamic_pointer_cast<DefaultMinigameController>(factories.createController(*mode, profile)),
            nullptr)
            << mode->name();
}
