#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/model/minigame/DefaultMinigameController.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfMiniGameComplited.h"
#include "game/notify/NtfMinigameOpen.h"
#include "game/notify/NtfMinigamePairItemMach.h"
#include "game/notify/NtfPlayRoomScorePaused.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/view/minigames/MinigameAnimateItem.h"
#include "game/view/minigames/MinigamePairFixture.h"
#include "game/view/minigames/MinigameScreenView.h"
#include "game/view/minigames/pair/MinigamePairItemView.h"
#include "game/view/room/panels/RoomTopMenuView.h"
#include "game/view/room/pause/PauseScreenView.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Log.h"
#include "platform/mvc/Injector.h"

using namespace game;
using minigametest::MinigamePairFixture;

namespace {

const std::vector<std::string> HARBOUR = {"anchor", "fish", "boat", "lighthouse", "buoy", "shell"};

struct MinigamePairTest : MinigamePairFixture {
    std::vector<bool> reports;
    std::vector<platform::mvc::ScopedConnection> notes;

    void SetUp() override {
        MinigamePairFixture::SetUp();
        if (HasFatalFailure()) return;
        notes.push_back(
            in.getInstance<NtfMiniGameComplited>()->add([this](bool won) { reports.push_back(won); }));
    }
    void TearDown() override {
        notes.clear();
        MinigamePairFixture::TearDown();
    }
    std::shared_ptr<MinigameScreenView> minigameScreen() {
        return std::dynamic_pointer_cast<MinigameScreenView>(app->activeScreen());
    }
};

// The level-1 board of the warehouse: twelve boxes, the harbour's six pictures two each,
// the counter at 0 of 6, the clock started by the game's ready, the panels framing it.
// A pair found by hand counts once and stays matched; a mismatch closes both boxes; the
// power-ups match the rest in dealing order, and the game reports its win once.
TEST_F(MinigamePairTest, TheBoardIsDealtAndPlaysToItsWin) {
    openPair();
    ASSERT_FALSE(HasFatalFailure());
    const auto minigame = minigameScreen();
    ASSERT_TRUE(minigame);
    EXPECT_TRUE(minigame->bottomPanel());
    EXPECT_TRUE(minigame->topPanel());
    for (const std::string& picture : HARBOUR)
        for (const char* side : {"1", "2"}) {
            EXPECT_TRUE(box(picture + side)) << picture << side;
            EXPECT_EQ(sequence(picture + side), "closed") << picture << side;
        }
    EXPECT_EQ(score()->minigameItemsAll, 6);
    EXPECT_EQ(score()->minigameItemsFound, 0);
    const auto controller =
        std::dynamic_pointer_cast<DefaultMinigameController>(in.getInstance<RoomController>());
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->started());

    tap("anchor1");
    tap("anchor2");
    tap("fish1");  // a third box waits for one of the two to finish
    EXPECT_EQ(sequence("fish1"), "closed");
    play(1.5);
    EXPECT_EQ(score()->minigameItemsFound, 1);
    EXPECT_EQ(sequence("anchor1"), "mach");
    EXPECT_EQ(sequence("anchor2"), "mach");
    EXPECT_FALSE(box("anchor1")->touchable());

    tap("fish1");
    play(0.5);
    EXPECT_EQ(sequence("fish1"), "opened") << "a lone open box waits for its partner";
    tap("boat1");
    play(0.5);
    EXPECT_EQ(sequence("fish1"), "missmach");
    EXPECT_EQ(sequence("boat1"), "missmach");
    play(1.5);
    EXPECT_EQ(sequence("fish1"), "closed");
    EXPECT_EQ(sequence("boat1"), "closed");
    EXPECT_EQ(score()->minigameItemsFound, 1);

    for (int i = 0; i < 5; ++i) {
        in.getInstance<NtfMinigamePairItemMach>()->dispatch("");
        play(0.1);
    }
    EXPECT_EQ(score()->minigameItemsFound, 6);
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_FALSE(minigame->bottomPanel()->touchable()) << "the control panel stops taking touches";
    in.getInstance<NtfMinigamePairItemMach>()->dispatch("");
    play(1.0);
    EXPECT_EQ(reports, std::vector<bool>{true}) << "a power-up after the last pair reports nothing";
}

// Paused, the screen is greyed under its pause panel, no box opens and the boxes stand;
// the game is muted and gets back the volume it had, not full volume.
TEST_F(MinigamePairTest, PauseStopsTheBoxesAndResumeGivesBackTheVolume) {
    openPair();
    ASSERT_FALSE(HasFatalFailure());
    audio->setVolume(0.4);
    tap("anchor1");
    play(0.1);
    const auto opening = box("anchor1")->clip()->currentFrame();
    in.getInstance<NtfPlayRoomScorePaused>()->dispatch();
    const auto minigame = minigameScreen();
    ASSERT_TRUE(minigame);
    EXPECT_TRUE(minigame->filter());
    EXPECT_DOUBLE_EQ(audio->volume(), 0);
    tap("shell1");
    play(1.0);
    EXPECT_EQ(sequence("shell1"), "closed");
    EXPECT_EQ(box("anchor1")->clip()->currentFrame(), opening);
    in.getInstance<NtfPlayRoomScoreResumed>()->dispatch();
    EXPECT_FALSE(minigame->filter());
    EXPECT_DOUBLE_EQ(audio->volume(), 0.4);
    play(1.0);
    EXPECT_EQ(sequence("anchor1"), "opened");
}

// The play left while boxes are still opening: the screen goes, its mediators with it,
// and nothing the boxes had pending runs after.
TEST_F(MinigamePairTest, APlayLeftWhileBoxesAnimateEndsQuietly) {
    openPair();
    ASSERT_FALSE(HasFatalFailure());
    const auto left = box("anchor1");
    tap("anchor1");
    tap("fish1");
    play(0.1);
    enterLocation(LocationType::MAP);
    play(2.0);
    EXPECT_FALSE(minigameScreen());
    EXPECT_FALSE(left->clip()) << "the box's clip went with its mediator";
    EXPECT_TRUE(reports.empty());
}

// A board pack that is no pack: the game is not built, and the room closes (its
// controller goes), the failure logged with the pack's name.
TEST_F(MinigamePairTest, ABoardThatCannotBeBuiltClosesTheRoom) {
    write(dir / "storage/common/minigames/minigame_pair_ui.zip", "not a zip");
    std::vector<std::string> lines;
    platform::core::Log::setSink(
        [&lines](platform::core::LogLevel, const std::string& line) { lines.push_back(line); });
    enterLocation(LocationType::MAP);
    const auto health = in.getInstance<UserHealth>();
    const int32_t before = health->health();
    in.getInstance<NtfMinigameOpen>()->dispatch(pairRoom);
    EXPECT_LT(health->health(), before) << "the opening charges";
    const bool closed = until([&] {
        play(0.1);
        return !in.hasMapping<RoomController>() && !lines.empty();
    });
    platform::core::Log::setSink({});
    EXPECT_TRUE(closed);
    EXPECT_EQ(health->health(), before) << "a game that never started gives its charge back";
    play(1.0);
    EXPECT_EQ(health->health(), before) << "once";
    EXPECT_FALSE(box("anchor1"));
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("pair game warehouse_pair") != std::string::npos &&
               line.find("minigame_pair_ui.zip") != std::string::npos;
    })) << ::testing::PrintToString(lines);
}

// The reward picture is collected by its user's call when it has none to show: the
// collect follows 0.3 s later, once; one disposed before then calls nothing.
TEST_F(MinigamePairTest, TheRewardAnimationCallsBackOnceAfterItsCollect) {
    int called = 0;
    const auto reward = std::make_shared<MinigameAnimateItem>("missing/picture.png", [&called] { ++called; });
    display.stage().addChild(reward);
    reward->inject(in);
    play(0.5);
    EXPECT_FALSE(reward->tappable()) << "no picture, nothing to tap";
    reward->touchTween();
    reward->touchTween();
    play(0.2);
    EXPECT_EQ(called, 0);
    play(0.2);
    EXPECT_EQ(called, 1);
    play(1.0);
    EXPECT_EQ(called, 1);
    reward->removeFromParent();
    reward->dispose();

    int late = 0;
    const auto dropped = std::make_shared<MinigameAnimateItem>("missing/picture.png", [&late] { ++late; });
    display.stage().addChild(dropped);
    dropped->inject(in);
    dropped->touchTween();
    dropped->removeFromParent();
    dropped->dispose();
    play(1.0);
    EXPECT_EQ(late, 0);
}

}  // namespace
