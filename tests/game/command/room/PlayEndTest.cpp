#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PowerUpsFixture.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/notify/NtfOverTimeWindow.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"

using namespace game;
using namespace poweruptest;

namespace {

// The pier in words, four names, played until something ends it.
struct PlayEndTest : PowerUpsFixture {
    std::vector<std::string> found;

    void SetUp() override {
        PowerUpsFixture::SetUp();
        if (HasFatalFailure()) return;
        listening.push_back(in.getInstance<NtfPlayRoomItemFound>()->add(
            [this](const auto& item) { found.push_back(item->shortName()); }));
    }
    // A tap on the first listed item; its flight lands unless told otherwise.
    std::shared_ptr<PlayRoomItemInfo> findOne(bool land = true) {
        const auto list = searched();
        if (list.empty()) return nullptr;
        const auto& item = list.front();
        in.getInstance<NtfPlayRoomItemClicked>()->dispatch(item);
        if (land) in.getInstance<NtfPlayRoomItemRemovedFromStack>()->dispatch(item);
        return item;
    }
    // Every flight under way lands.
    void landAll() {
        for (const auto& item : opened->info()->items())
            if (!item->visible()) in.getInstance<NtfPlayRoomItemRemovedFromStack>()->dispatch(item);
    }
    // The clock runs out and the time-over window opens.
    void timeRunsOut() {
        controller()->setTimeLess(0.05);
        ASSERT_TRUE(until([&] {
            frames(0.1);
            return window<TimeOverWindowView>() != nullptr;
        })) << "no time-over window";
    }
    // The pause screen's way out: the play resumes, then gives up.
    void leaveFromThePause() {
        in.getInstance<NtfPlayRoomScoreResumed>()->dispatch();
        in.getInstance<NtfOverTimeWindow>()->dispatch(TimeModeRoomController::OUT);
    }
    size_t resultWindows() const {
        size_t count = 0;
        for (const auto* list : {&windows->windowsStack(), &windows->windowQueue()})
            count += std::count_if(list->begin(), list->end(), [](const auto& window) {
                return std::dynamic_pointer_cast<RoomCompleteWindowView>(window) != nullptr;
            });
        return count;
    }
    size_t completeCases() {
        const auto logged = cases();
        return std::count_if(logged.begin(), logged.end(),
                             [](const std::string& line) { return line.rfind("room_complete: ", 0) == 0; });
    }
    size_t played(const char* sound) const {
        return std::count(sounds().begin(), sounds().end(), std::string(sound));
    }
};

}  // namespace

// A bomb used, then the time-over window's way out before its first click: the clicks
// still to come find nothing, and the failed result stays the only one.
TEST_F(PlayEndTest, ABombsClicksAfterTheTimeOverWindowsOutWinNothing) {
    play("words", 4, 0);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(findOne());
    const auto bomb =
        made<BombPowerUpImpl, BombPowerUpAsset>(R"({"name": "bomb", "power": 4, "interval": 500})");
    bomb->execute();
    timeRunsOut();
    ASSERT_FALSE(HasFatalFailure());
    found.clear();
    in.getInstance<NtfOverTimeWindow>()->dispatch(TimeModeRoomController::OUT);
    // A click while the clock ran out is the play's; none may come after its end.
    const int clickedBefore = clicks();
    for (int i = 0; i < 40; ++i) {
        passMs(50);
        landAll();
    }
    EXPECT_EQ(clicks(), clickedBefore) << "the bomb's clicks went with the play's effects";
    EXPECT_TRUE(found.empty());
    const auto result = shown<RoomCompleteWindowView>();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->roomCompleteParams()->success());
    EXPECT_EQ(resultWindows(), 1u);
    EXPECT_EQ(completeCases(), 0u);
    EXPECT_EQ(played(TimeModeRoomController::FAIL_SOUND), 1u);
    EXPECT_EQ(played(DefaultRoomController::COMPLETE_SOUND), 0u);
}

// While the time-over window waits for an answer the bomb's clicks take nothing; after a
// continue they find again.
TEST_F(PlayEndTest, BehindTheTimeOverWindowNoClickFindsAnItem) {
    play("words", 4, 0);
    ASSERT_FALSE(HasFatalFailure());
    timeRunsOut();
    ASSERT_FALSE(HasFatalFailure());
    const auto first = searched().front();
    in.getInstance<NtfPlayRoomItemClicked>()->dispatch(first);
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(first->visible());
    controller()->addBonusTime(TimeModeRoomController::CONTINUE_SECONDS);
    windows->closeAllWindows();
    in.getInstance<NtfPlayRoomItemClicked>()->dispatch(first);
    EXPECT_EQ(found, std::vector<std::string>{first->shortName()});
}

// The last item tapped and at once the pause screen's way out: its flight lands behind the
// failed result and completes nothing.
TEST_F(PlayEndTest, TheLastFindsFlightAfterTheWayOutCompletesNothing) {
    play("words", 4, 0);
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(findOne());
    const auto last = findOne(false);
    ASSERT_TRUE(last);
    ASSERT_TRUE(searched().empty());
    leaveFromThePause();
    EXPECT_TRUE(in.getInstance<PlayRoomScore>()->paused()) << "the play stays stopped";
    in.getInstance<NtfPlayRoomItemRemovedFromStack>()->dispatch(last);
    frames(1);
    const auto result = shown<RoomCompleteWindowView>();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->roomCompleteParams()->success());
    EXPECT_EQ(resultWindows(), 1u);
    EXPECT_EQ(completeCases(), 0u);
    EXPECT_EQ(played(DefaultRoomController::COMPLETE_SOUND), 0u);
    // A second way out changes nothing either.
    in.getInstance<NtfOverTimeWindow>()->dispatch(TimeModeRoomController::OUT);
    EXPECT_EQ(played(TimeModeRoomController::FAIL_SOUND), 1u);
}

// A bomb whose registry is dropped goes with it, and so do its clicks.
TEST_F(PlayEndTest, ABombsClicksGoWithItsRegistry) {
    play("words", 4, 0);
    ASSERT_FALSE(HasFatalFailure());
    std::weak_ptr<PowerUP> bomb = registry()->getPowerUpByItem("bomb");
    ASSERT_FALSE(bomb.expired());
    bomb.lock()->execute();
    in.unmap<PowerUPs>();
    EXPECT_TRUE(bomb.expired()) << "nothing else holds the registry's power-ups";
    passMs(3000);
    EXPECT_EQ(clicks(), 0);
}
