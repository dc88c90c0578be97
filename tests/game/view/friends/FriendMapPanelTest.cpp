// The control panel of a friend's map and its strip, over the demo's pack and the player's
// profile from the profile tests' common data, with the game friends a test names: the
// strip's arrows and friends, and the visit reward window the panel opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FriendMapFixture.h"
#include "game/model/room/buffs/RoomBuffsController.h"
#include "game/view/friends/FriendMapBottomMediator.h"
#include "game/view/friends/FriendMapBottomView.h"
#include "game/view/friends/FriendMapControlView.h"
#include "game/view/friends/FriendMapSlotView.h"
#include "game/view/windows/friends/VisitRewardWindowView.h"
#include "platform/runtime/InputEvent.h"

using namespace game;

namespace {

using FriendMapPanelTest = friendmaptest::FriendMapFixture;

}  // namespace

// The strip lists every friend but the visited one; its arrows show from seven on.
TEST_F(FriendMapPanelTest, TheArrowsShowFromSevenFriendsInTheStrip) {
    for (const auto& [friends, arrows] : {std::pair{7, false}, std::pair{8, true}}) {
        SCOPED_TRACE(friends);
        start(friends);
        visit("f1");
        EXPECT_EQ(slots().size(), static_cast<size_t>(friends - 1));
        EXPECT_EQ(arrowsShown(), arrows);
        leave();
        windows->closeAllWindows();
    }
}

// After each switch the strip holds every friend but the one on show, each once, and the
// friend's panel follows.
TEST_F(FriendMapPanelTest, AfterTwoSwitchesTheStripHoldsEveryFriendButTheOneOnShow) {
    start(4);
    visit("f1");
    EXPECT_EQ(stripIds(), (std::vector<std::string>{"f2", "f3", "f4"}));
    change("f3");
    EXPECT_EQ(stripIds(), (std::vector<std::string>{"f2", "f1", "f4"}));
    change("f1");
    EXPECT_EQ(stripIds(), (std::vector<std::string>{"f2", "f3", "f4"}));
    EXPECT_EQ(panel->friendId(), "f1");
    EXPECT_EQ(panel->previousFriendId(), "f3");
    EXPECT_EQ(bottom()->friendId(), "f1");
}

// The first visit opens the reward at once; a switch to a friend not yet rewarded opens it
// a quarter of a second later, a switch back to a rewarded one opens nothing, and a panel
// that goes within the quarter second opens nothing either.
TEST_F(FriendMapPanelTest, ASwitchOpensTheRewardAQuarterSecondLaterUnlessThePanelWent) {
    start(4);
    visit("f1");
    ASSERT_TRUE(reward());
    EXPECT_EQ(reward()->friendId(), "f1");
    in.getInstance<RoomBuffsController>()->visitFriend("f1");
    windows->closeAllWindows();

    change("f2");
    EXPECT_FALSE(reward()) << "not at once";
    wait(300);
    ASSERT_TRUE(reward());
    EXPECT_EQ(reward()->friendId(), "f2");
    in.getInstance<RoomBuffsController>()->visitFriend("f2");
    windows->closeAllWindows();

    change("f1");
    wait(300);
    EXPECT_FALSE(reward()) << "f1 had its reward";

    change("f3");
    wait(100);
    leave();
    wait(400);
    EXPECT_FALSE(reward()) << "the map had gone";
}

// A long strip lets its photos load a few at a time, until every slot may show its photo.
TEST_F(FriendMapPanelTest, ALongStripLoadsItsPhotosAFewAtATime) {
    start(21);
    visit("f1");
    const auto allowed = [&] {
        const std::vector<FriendMapSlotView*> shown = slots();
        return std::count_if(shown.begin(), shown.end(),
                             [](const FriendMapSlotView* slot) { return slot->photoAllowed(); });
    };
    ASSERT_EQ(slots().size(), 20u);
    EXPECT_EQ(allowed(), static_cast<long>(FriendMapBottomMediator::PHOTOS_PER_STEP));
    wait(FriendMapBottomMediator::PHOTO_STEP_MS);
    EXPECT_EQ(allowed(), static_cast<long>(2 * FriendMapBottomMediator::PHOTOS_PER_STEP));
    wait(4 * FriendMapBottomMediator::PHOTO_STEP_MS);
    EXPECT_EQ(allowed(), 20);
}

// A plain tap on a slot shows its friend; a touch that moves across the slot scrolls and
// chooses nobody.
TEST_F(FriendMapPanelTest, APlainTapOnASlotSwitchesAndADragDoesNot) {
    using Phase = platform::runtime::PointerEvent::Phase;
    start(4);
    visit("f1");
    windows->closeAllWindows();
    game::FriendMapSlotView* slot = slots().at(1);
    ASSERT_TRUE(until([&] { return slot->rootClip() != nullptr; }));
    const auto at = slot->localToGlobal({70, 50});
    for (const auto& [phase, dx] :
         {std::pair{Phase::Down, 0.0f}, {Phase::Move, 20.0f}, {Phase::Move, 40.0f}, {Phase::Up, 40.0f}}) {
        display.handleInput(platform::runtime::PointerEvent{phase, 0, at.x + dx, at.y});
        display.advanceTime(1.0 / 60);
    }
    EXPECT_EQ(panel->friendId(), "f1") << "a drag";
    for (const Phase phase : {Phase::Down, Phase::Up}) {
        display.handleInput(platform::runtime::PointerEvent{phase, 0, at.x, at.y});
        display.advanceTime(1.0 / 60);
    }
    EXPECT_EQ(panel->friendId(), "f3") << "a tap";
    EXPECT_EQ(stripIds(), (std::vector<std::string>{"f2", "f1", "f4"}));
}
