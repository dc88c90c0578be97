/*
 * Plays the pier in pair, one-item and twister mode and checks which items are queued, listed and
 * found. Each test opens the room, starts a controller, drives it with taps, landings and frames,
 * and removes it at the end. Expected results rest on the room's content: easy names have one
 * variant, so they can have no twin, while medium and hard names have at least two.
 */
#include <gtest/gtest.h>

#include "RoomModeFixture.h"
#include "game/model/room/roomMode/OneItemModeRoomController.h"
#include "game/model/room/roomMode/PairRoomController.h"
#include "game/model/room/roomMode/TwisterRoomController.h"

using namespace roommode;

namespace {

struct RoomModesTest : RoomModeFixture {};

// The twin of a queued item: a placed item of its name with another id.
Item twinOf(const PlayRoomInfo& info, const Item& item) {
    // Only placed items are searched, so a variant that exists in the clip but was not placed does
    // not count. The result is null when there is none.
    for (const auto& other : info.items())
        if (other->name() == item->name() && other->id() != item->id()) return other;
    return nullptr;
}

}  // namespace

TEST_F(RoomModesTest, PairsAreTheNearestWholeShareOfTheNamesAndEachHasItsTwinOnTheList) {
    // The rows agree with six tenths of the names, rounded to the nearest whole: 5 gives 3, 7
    // gives 4.2 and so 4, 8 gives 4.8 and so 5.
    const struct {
        int medium, hard;
        int32_t pairs;
    } cases[] = {{5, 0, 3}, {5, 2, 4}, {5, 3, 5}};
    for (const auto& c : cases) {
        openPier("pair", 0, c.medium, c.hard);
        const auto controller = play<PairRoomController>();
        const int n = c.medium + c.hard;
        EXPECT_EQ(controller->pairsCount(), c.pairs) << n;
        EXPECT_EQ(controller->stackItemsCount(), c.pairs * 2) << n;
        // Every name of the pier's medium and hard pools has another variant: all pairs
        // are whole and on the list at once.
        const auto& queue = controller->searchQueue();
        // Stops the test here if the size is wrong, because the loop below indexes up to twice the
        // pair count.
        ASSERT_EQ(queue.size(), static_cast<size_t>(c.pairs * 2)) << n;
        for (size_t i = 0; i < static_cast<size_t>(c.pairs); ++i) {
            // The queue holds one half of every pair first and then the twins in the same order.
            // With 3 pairs, the twin of entry 0 is entry 3.
            EXPECT_EQ(queue[i + c.pairs]->name(), queue[i]->name()) << n;
            EXPECT_NE(queue[i + c.pairs]->id(), queue[i]->id()) << n;
        }
        EXPECT_EQ(info->availableItems().size(), queue.size()) << n;
        // The twins joined the placed items; every placed item shows, searched or not.
        EXPECT_EQ(info->visibleItems().size(), info->items().size()) << n;
        // Removed before the next room opens, so that one controller at a time answers the shared
        // notifications.
        controller->remove();
    }
}

TEST_F(RoomModesTest, APairIsFoundByOneTapAndTheRoomCompletesWithTheLast) {
    openPier("pair", 0, 5);
    const auto controller = play<PairRoomController>();
    ASSERT_EQ(controller->pairsCount(), 3);
    for (int round = 0; round < 3; ++round) {
        // Taken by value, because the queue changes once the pair is found.
        const Item first = controller->searchQueue().front();
        const Item twin = twinOf(*info, first);
        ASSERT_NE(twin, nullptr);
        // The list grows over the whole test, so it is emptied to show this round's finds alone.
        found.clear();
        tap(twin);
        // The tapped item is reported first, then its partner, although the partner is the one at
        // the front of the queue.
        EXPECT_EQ(found, (Names{twin->shortName(), first->shortName()})) << round;
        EXPECT_FALSE(first->visible());
        EXPECT_FALSE(twin->visible());
        land(twin);
        land(first);
        // Counted once both halves have landed: none after the first two rounds, one after the
        // third.
        EXPECT_EQ(windows->results.size(), round == 2 ? 1u : 0u) << round;
    }
    controller->remove();
}

TEST_F(RoomModesTest, ANameWithoutAnotherVariantGetsNoTwinAndOneClickFindsIt) {
    // The pier's easy names have a single variant each.
    openPier("pair", 4, 1);
    const auto controller = play<PairRoomController>();
    // Five names give three pairs, so the first three entries are the chosen names and any twins
    // come after them. Only one of the five is a medium name, so at least two of the three have a
    // single variant and `single` is sure to be set.
    const Items queued(controller->searchQueue().begin(), controller->searchQueue().begin() + 3);
    Item single;
    for (const auto& item : queued) {
        EXPECT_EQ(twinOf(*info, item) != nullptr, variants(*item) > 1) << item->shortName();
        if (variants(*item) == 1) single = item;
    }
    ASSERT_NE(single, nullptr);
    // A click that comes from a power-up rather than two taps finds it alone.
    tap(single);
    EXPECT_EQ(found, Names{single->shortName()});
    controller->remove();
}

TEST_F(RoomModesTest, OneItemShowsOneNameAndAFindBringsTheNext) {
    openPier("words_one_item", 3, 0);
    const auto controller = play<OneItemModeRoomController>();
    ASSERT_EQ(controller->searchQueue().size(), 3u);
    const Item first = controller->searchQueue()[0];
    const Item second = controller->searchQueue()[1];
    EXPECT_EQ(names(info->availableItems()), Names{first->shortName()});
    // The second name is queued but not yet listed, so a click on it must find nothing.
    tap(second);
    EXPECT_TRUE(found.empty()) << "only the one on show is findable";
    tap(first);
    EXPECT_EQ(names(info->availableItems()), Names{second->shortName()});
    controller->remove();
}

TEST_F(RoomModesTest, SevenSecondsOfPlayHoldTheRoomAndTheReleaseMovesEveryNameElsewhere) {
    openPier("twister", 0, 4);
    const auto controller = play<TwisterRoomController>();
    // A copy, because the release below replaces the queue and the old items are needed for
    // comparison.
    const Items old = controller->searchQueue();
    const Names listed = stackNames();
    ASSERT_EQ(old.size(), 4u);
    // The two frames add up to 7.1 seconds, which passes the 7 second period by 0.1. That is the
    // -0.1 the countdown stands at below.
    frame(6.9);
    EXPECT_TRUE(suspensions.empty());
    frame(0.2);
    ASSERT_EQ(suspensions.size(), 1u);
    EXPECT_TRUE(controller->suspended());
    EXPECT_EQ(searchList->shown, std::vector<bool>{false});
    // Held, the countdown neither moves nor suspends again (a win during the dark keeps
    // it held for good).
    frame(10);
    EXPECT_EQ(suspensions.size(), 1u);
    EXPECT_NEAR(controller->twistCountdown(), -0.1, 1e-9);

    // The swap happens inside this call; no frame is needed before the new items can be checked.
    suspensions[0]->release();
    EXPECT_EQ(searchList->shown, (std::vector<bool>{false, true}));
    EXPECT_EQ(controller->twistCountdown(), TwisterRoomController::TWIST_PERIOD);
    const Items& now = controller->searchQueue();
    ASSERT_EQ(now.size(), 4u);
    EXPECT_EQ(stackNames(), listed) << "the list keeps its names";
    for (size_t i = 0; i < old.size(); ++i) {
        // Each position keeps its name and changes its variant, which works because medium names
        // have at least two.
        EXPECT_EQ(now[i]->name(), old[i]->name());
        EXPECT_NE(now[i]->id(), old[i]->id());
        EXPECT_TRUE(now[i]->visible() && now[i]->inStack());
        EXPECT_FALSE(old[i]->visible());
    }
    EXPECT_EQ(controller->replacements(), now);
    // The countdown began again from the full period, without taking off the 0.1 overrun, and so
    // 7.1 seconds are enough for a second suspension.
    frame(7.1);
    EXPECT_EQ(suspensions.size(), 2u);
    controller->remove();
}

TEST_F(RoomModesTest, AHeldItemKeepsItsPlaceAndAFoundOneDoesNotComeBack) {
    openPier("twister", 0, 4);
    const auto controller = play<TwisterRoomController>();
    const Item kept = controller->searchQueue()[2];
    const Item gone = controller->searchQueue()[0];
    // The item is locked with the test itself as holder, and stays so through the swap.
    const auto hold = kept->suspend(this);
    tap(gone);
    // Exactly one period: the suspension comes when the countdown reaches zero, not only once it
    // is below.
    frame(7);
    ASSERT_EQ(suspensions.size(), 1u);
    suspensions[0]->release();
    const Items& now = controller->searchQueue();
    // Four names less the found one leave three. The held item was third in the queue and moves to
    // the front.
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(now.front(), kept) << "held, it stays, searched, at the front";
    EXPECT_TRUE(kept->visible() && kept->inStack());
    for (const auto& item : now) EXPECT_NE(item->name(), gone->name());
    hold->release();
    controller->remove();
}

TEST_F(RoomModesTest, TheTwistCountdownStopsForPausesFreezesAndTheTimeOverButNotForADialog) {
    const struct {
        const char* stop;
        // Seconds the countdown should have moved over the two frames below, 0.01 and 3.
        double counted;
    } cases[] = {{"pause", 0}, {"freeze", 0}, {"time over", 0}, {"dialog", 3.01}};
    for (const auto& c : cases) {
        openPier("twister", 0, 4, 0, 60);
        // A new double for each row, so an open time-over window or a dialog flag from the row
        // before cannot hold this one. It is mapped before play, which creates and registers the
        // controller.
        windows = std::make_shared<Windows>();
        in.unmap<RoomWindows>();
        in.map<RoomWindows>().toValue(std::static_pointer_cast<RoomWindows>(windows));
        const auto controller = play<TwisterRoomController>();
        const std::string stop = c.stop;
        if (stop == "pause") ntf<NtfPlayRoomScorePaused>()->dispatch();
        if (stop == "freeze") ntf<NtfPlayRoomFreezeTime>()->dispatch();
        // Leaves less time than the first frame takes, so the time runs out in that frame. Even
        // its 0.01 seconds must not count.
        if (stop == "time over") controller->setTimeLess(0.001);
        if (stop == "dialog") windows->tutorialDialog = true;
        frame(0.01);
        frame(3);
        EXPECT_NEAR(TwisterRoomController::TWIST_PERIOD - controller->twistCountdown(), c.counted, 1e-9)
            << stop;
        if (stop == "dialog") {
            // The two clocks differ here: a dialog holds the room's time at 60 while the twist
            // countdown runs on.
            EXPECT_EQ(controller->timeLess(), 60) << "the dialog holds the clock";
        }
        if (stop == "time over") {
            EXPECT_TRUE(windows->timeOverIsOpen);
        }
        controller->remove();
    }
}
