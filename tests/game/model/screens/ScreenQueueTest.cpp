/*
 * Drives a ScreenQueue through pushes, releases, next() and back(), and checks the exact order of
 * the signals it sends out. A pushed item starts suspended, and it becomes the active screen once
 * its suspender is released and nothing else holds it back. The fixture listens to four signals
 * and writes them into one log, so a test can compare the order across signals as well as within
 * one. Tests usually call take() after their preparation, so that the next comparison covers just
 * the step under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/screens/queue/ScreenQueue.h"
#include "game/model/screens/queue/inter/IntermediateScreenDisplayParam.h"
#include "game/model/screens/queue/inter/IntermediateScreenParamImpl.h"
#include "platform/core/Error.h"

using namespace game;
using platform::core::Value;

namespace {

// The queue with every signal written to a log, as "add|show|remove|destroy <item>".
struct QueueFixture : ::testing::Test {
    ScreenQueue queue;
    std::vector<std::string> log;
    std::vector<ScreenQueue::Item> announced;

    // The listeners are connected before any push, so the log also holds the signals of a test's
    // preparation until take() drops them.
    void SetUp() override {
        queue.addScreen().add(
            [this](const ScreenQueue::Item& item, const ScreenData&, const ScreenQueue::Callback&) {
                announced.push_back(item);
                log.push_back("add " + item->toString());
            });
        queue.showScreen().add(
            [this](const ScreenQueue::Item& item) { log.push_back("show " + item->toString()); });
        queue.removeScreen().add(
            [this](const ScreenQueue::Item& item) { log.push_back("remove " + item->toString()); });
        queue.destroyScreen().add(
            [this](const ScreenQueue::Item& item) { log.push_back("destroy " + item->toString()); });
    }

    // A request whose view is ready at once.
    ScreenQueue::Item show(const LocationType& type, const ScreenData& data = {}) {
        // The release comes after push() has returned, so "add" and the retiring of the old screen
        // are logged before "show". The release does not force activation: while background work
        // runs, the item still waits.
        auto item = queue.push(type, data);
        item->suspender()->release();
        return item;
    }
    // Hands over the log and leaves it empty, so two calls in a row never report the same signal
    // twice.
    std::vector<std::string> take() { return std::exchange(log, {}); }

    // Builds an interview that may come up on entering one of the given locations. They are passed
    // as pointers because a vector cannot hold references. An empty list gives an interview with
    // no places.
    static std::shared_ptr<IIntermediateScreenParam> interview(
        const std::string& name, const std::vector<const LocationType*>& locations) {
        IIntermediateScreenParam::DisplayParams places;
        for (const LocationType* location : locations)
            places.push_back(std::make_shared<IntermediateScreenDisplayParam>(
                *location, IntermediateScreenDusplayOn::ENTER));
        return std::make_shared<IntermediateScreenParamImpl>(LocationType::INTERVIEW, Value(name), places);
    }
};

}  // namespace

TEST_F(QueueFixture, APushAnnouncesAndRetiresAtOnceButActivatesOnlyOnceTheViewIsReady) {
    show(LocationType::PRELOAD);
    take();
    // Pushed without release, to look at the state between the request and the view being ready.
    // The old screen is already removed and destroyed here, so active() is null while lastActive()
    // still tells where the player came from.
    const auto room = queue.push(LocationType::PLAY_ROOM, Value("kitchen"));
    EXPECT_EQ(take(), (std::vector<std::string>{"add play_room:kitchen", "remove preload:null",
                                                "destroy preload:null"}));
    EXPECT_EQ(queue.active(), nullptr);
    EXPECT_EQ(queue.lastActive()->type(), LocationType::PRELOAD);
    EXPECT_TRUE(room->isSuspended());
    room->suspender()->release();
    EXPECT_EQ(take(), (std::vector<std::string>{"show play_room:kitchen"}));
    EXPECT_EQ(queue.active(), room);
}

TEST_F(QueueFixture, BackStackLocationsKeepTheScreenLeftAndOthersDestroyTheWholeStack) {
    show(LocationType::MAP, Value("town"));
    show(LocationType::LABORATORY, Value("lab"));
    EXPECT_TRUE(queue.canBack());
    // The laboratory and the friend map each keep the screen they were opened from, so the stack
    // now holds two entries, printed after "<<" with the latest one first.
    show(LocationType::FRIEND_MAP, Value("friend"));
    EXPECT_EQ(queue.toString(), "friend_map:friend << laboratory:lab,map:town");
    take();
    show(LocationType::PLAY_ROOM, Value("kitchen"));
    // There is one "remove", since only the friend map was on display, but three "destroy": the
    // screen left, then the stack from its top down. All of them come before the new screen shows.
    EXPECT_EQ(take(), (std::vector<std::string>{"add play_room:kitchen", "remove friend_map:friend",
                                                "destroy friend_map:friend", "destroy laboratory:lab",
                                                "destroy map:town", "show play_room:kitchen"}));
    EXPECT_FALSE(queue.canBack());
    EXPECT_EQ(queue.toString(), "play_room:kitchen << ");
}

TEST_F(QueueFixture, OnlyTheFirstQueuedItemCanActivateAndOneAtATime) {
    show(LocationType::MAP);
    const auto first = queue.push(LocationType::PLAY_ROOM, Value("a"));
    const auto second = queue.push(LocationType::MINIGAME, Value("b"));
    take();
    // The second item is ready but stands behind the first, so nothing happens. Releasing the
    // first then shows that item alone: the second stays queued although its view is ready too.
    second->suspender()->release();
    EXPECT_TRUE(take().empty());
    first->suspender()->release();
    EXPECT_EQ(take(), (std::vector<std::string>{"show play_room:a"}));
    EXPECT_EQ(queue.active(), first);
}

TEST_F(QueueFixture, TheSameScreenAskedAgainBeforeItShowsIsTheWaitingRequest) {
    show(LocationType::PRELOAD);
    const auto map = queue.push(LocationType::MAP, Value("town"));
    take();
    // The comparison is between pointers: the second push returns the waiting item itself. One
    // release is therefore enough to show it, and canNext() is false afterwards because no
    // duplicate was queued.
    EXPECT_EQ(queue.push(LocationType::MAP, Value("town")), map);
    EXPECT_EQ(take(), (std::vector<std::string>{"add map:town"}))
        << "announced again, for its clip and callback";
    map->suspender()->release();
    EXPECT_EQ(take(), (std::vector<std::string>{"show map:town"}));
    EXPECT_FALSE(queue.canNext());
    // Another screen, or the same with other data, is a request of its own.
    const auto kitchen = queue.push(LocationType::PLAY_ROOM, Value("kitchen"));
    EXPECT_NE(queue.push(LocationType::PLAY_ROOM, Value("attic")), kitchen);
}

TEST_F(QueueFixture, BackgroundWorkHoldsTheActiveScreenUntilItEnds) {
    show(LocationType::MAP, Value("town"));
    queue.backgroundWorks()->setTriggerValue(true);
    take();
    // With background work running, even the retiring of the map is put off: the push logs just
    // "add", and the ready laboratory does not show. Both steps follow when the trigger goes back
    // to false. The map gets no "destroy", because it goes onto the back stack.
    const auto lab = queue.push(LocationType::LABORATORY, Value("lab"));
    lab->suspender()->release();
    EXPECT_EQ(take(), (std::vector<std::string>{"add laboratory:lab"}));
    EXPECT_EQ(queue.active()->type(), LocationType::MAP);
    queue.backgroundWorks()->setTriggerValue(false);
    EXPECT_EQ(take(), (std::vector<std::string>{"remove map:town", "show laboratory:lab"}));
    EXPECT_TRUE(queue.canBack());
    EXPECT_EQ(queue.toString(), "laboratory:lab << map:town");
}

TEST_F(QueueFixture, AnInterviewWaitsForALocationItNamesAndNextBringsTheRequestedScreen) {
    show(LocationType::MAP, Value("town"));
    // The interview names the map, so the play room request that follows goes through untouched
    // and leaves it pending.
    queue.pushIntermediate(interview("talk", {&LocationType::MAP}));
    show(LocationType::PLAY_ROOM, Value("kitchen"));
    EXPECT_EQ(queue.intermediateScreens().size(), 1u);
    take();

    // The push asks for the map but returns the interview, which leaves the pending list and takes
    // the first place. The map waits behind it, so nextScreenType() says INTERVIEW until the
    // interview is active and MAP after that.
    const auto given = queue.push(LocationType::MAP, Value("town"));
    EXPECT_EQ(given->type(), LocationType::INTERVIEW);
    EXPECT_TRUE(queue.intermediateScreens().empty());
    EXPECT_EQ(queue.nextScreenType(), LocationType::INTERVIEW);
    given->suspender()->release();
    EXPECT_EQ(queue.active(), given);
    EXPECT_EQ(queue.nextScreenType(), LocationType::MAP);
    take();

    // With next() the old screen goes first and the new one is announced afterwards, the reverse
    // of the order in push(). The map still needs its own release to become active.
    const auto map = queue.next();
    EXPECT_EQ(take(),
              (std::vector<std::string>{"remove interview:talk", "destroy interview:talk", "add map:town"}));
    map->suspender()->release();
    EXPECT_EQ(queue.active()->toString(), "map:town");
    EXPECT_FALSE(queue.canNext());
}

TEST_F(QueueFixture, SeveralMatchingInterviewsAreServedOnePerRequestInPendingOrder) {
    show(LocationType::PLAY_ROOM, Value("kitchen"));
    queue.pushIntermediate(interview("first", {&LocationType::MAP}));
    // The second interview also names the play room, but that screen is already showing, so it
    // waits for the map request like the first.
    queue.pushIntermediate(interview("second", {&LocationType::PLAY_ROOM, &LocationType::MAP}));

    auto given = queue.push(LocationType::MAP, Value("town"));
    EXPECT_EQ(given->toString(), "interview:first");
    EXPECT_EQ(queue.intermediateScreens().size(), 1u);
    given->suspender()->release();
    // The interview still pending comes before the map that was asked for. It arrives suspended
    // and needs a release of its own, and one more next() is needed to reach the map.
    given = queue.next();
    EXPECT_EQ(given->toString(), "interview:second");
    EXPECT_TRUE(given->isSuspended());
    given->suspender()->release();
    EXPECT_EQ(queue.active(), given);
    given = queue.next();
    EXPECT_EQ(given->toString(), "map:town");
    given->suspender()->release();
    EXPECT_EQ(queue.active(), given);
    EXPECT_TRUE(queue.intermediateScreens().empty());
}

TEST_F(QueueFixture, TheRequestWaitingBehindAnInterviewNeverShowsByItself) {
    show(LocationType::PLAY_ROOM, Value("kitchen"));
    queue.pushIntermediate(interview("talk", {&LocationType::MAP}));
    const auto talk = queue.push(LocationType::MAP, Value("town"));
    // The interview is now active and the map is queued behind it. Only next() may bring the map,
    // so switching the trigger on and off must leave the log empty.
    talk->suspender()->release();
    take();
    // An end of background work while the interview shows must not skip to the map.
    queue.backgroundWorks()->setTriggerValue(true);
    queue.backgroundWorks()->setTriggerValue(false);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(queue.active(), talk);
}

TEST_F(QueueFixture, AnInterviewWithoutPlacesNeverShows) {
    const auto none = std::make_shared<IntermediateScreenParamImpl>(
        LocationType::INTERVIEW, Value("x"), IIntermediateScreenParam::DisplayParams{});
    IntermediateScreenItem item(none, nullptr);
    EXPECT_FALSE(item.canShowOn(LocationType::MAP, IntermediateScreenDusplayOn::ENTER));
    queue.pushIntermediate(none);
    // With no place to match, the interview does not step in front of the map, and it stays in the
    // pending list instead of being dropped.
    EXPECT_EQ(queue.push(LocationType::MAP)->type(), LocationType::MAP);
    EXPECT_EQ(queue.intermediateScreens().size(), 1u);
}

TEST_F(QueueFixture, ReturningToAStackedScreenBringsThatScreenBack) {
    const auto map = show(LocationType::MAP, Value("town"));
    show(LocationType::LABORATORY, Value("lab"));
    take();
    // The map with the same data lies on the back stack, so the push returns that very item. It is
    // suspended again and needs a second release, and the laboratory is destroyed instead of being
    // stacked.
    const auto again = queue.push(LocationType::MAP, Value("town"));
    EXPECT_EQ(again, map);
    EXPECT_EQ(take(),
              (std::vector<std::string>{"add map:town", "remove laboratory:lab", "destroy laboratory:lab"}));
    again->suspender()->release();
    EXPECT_EQ(take(), (std::vector<std::string>{"show map:town"}));
    EXPECT_EQ(queue.active(), map);
    EXPECT_FALSE(queue.canBack());
}

TEST_F(QueueFixture, BackRequestsTheTopOfTheStackAfresh) {
    show(LocationType::MAP, Value("town"));
    show(LocationType::FRIEND_MAP, Value("friend"));
    take();
    // As with next(), the screen left is removed and destroyed before the stacked one is
    // announced. The map comes off the stack, so nothing is printed after "<<" at the end.
    const auto map = queue.back();
    EXPECT_EQ(take(), (std::vector<std::string>{"remove friend_map:friend", "destroy friend_map:friend",
                                                "add map:town"}));
    map->suspender()->release();
    EXPECT_EQ(queue.toString(), "map:town << ");
}

TEST_F(QueueFixture, AViewReadyDuringItsAnnouncementStaysActive) {
    show(LocationType::MAP, Value("town"));
    // This release happens inside push(), while the old map is still to be retired. The new screen
    // must not be taken for the one to retire, and "show" must still come last. The isSuspended()
    // check keeps the listener from releasing an item twice.
    queue.addScreen().add([](const ScreenQueue::Item& item, const ScreenData&, const ScreenQueue::Callback&) {
        if (item->isSuspended()) item->suspender()->release();
    });
    take();
    const auto room = queue.push(LocationType::PLAY_ROOM, Value("kitchen"));
    EXPECT_EQ(take(), (std::vector<std::string>{"add play_room:kitchen", "remove map:town",
                                                "destroy map:town", "show play_room:kitchen"}));
    EXPECT_EQ(queue.active(), room);
}

TEST_F(QueueFixture, CallerErrorsAndTexts) {
    // Nothing has been pushed yet, so there is no text, and asking for a next or previous screen
    // is an error of the caller.
    EXPECT_EQ(queue.toString(), std::nullopt);
    EXPECT_THROW(queue.next(), platform::core::MessageError);
    EXPECT_THROW(queue.back(), platform::core::MessageError);
    EXPECT_THROW(queue.nextScreenType(), platform::core::MessageError);
    EXPECT_EQ(IntermediateScreenDusplayOn::parse("close"), IntermediateScreenDusplayOn::CLOSE);
    // An unknown name gives back the fallback passed in, compared here by address.
    EXPECT_EQ(IntermediateScreenDusplayOn::parse("later", &IntermediateScreenDusplayOn::ENTER),
              &IntermediateScreenDusplayOn::ENTER);
}
