#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../command/room/RoomFlowFixture.h"
#include "game/GlobalConst.h"
#include "game/asset/common/room/RoomAdSettings.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/model/metrics/OfferWallController.h"
#include "game/model/room/roomMode/TimeModeRoomController.h"
#include "game/notify/NtfOverTimeWindow.h"
#include "platform/native/EventJournal.h"
#include "platform/native/OfferWallSdk.h"
#include "platform/native/RewardedVideoPlacement.h"

using namespace game;

namespace {

// The time-over window of a room play, with the offer wall's sandbox behind it: connected,
// or not, so that every video request fails.
struct TimeOverWindowTest : roomflowtest::RoomFlowFixture {
    platform::native::EventJournal journal{clock, ""};
    platform::native::OfferWallSdk sdk{journal};
    std::unique_ptr<OfferWallController> offerWall;

    void offer(bool connected) {
        if (connected) sdk.connect("key", false);
        offerWall = std::make_unique<OfferWallController>(sdk, "key");
        in.map<OfferWallController>().toValue(*offerWall);
    }
    std::shared_ptr<RoomWindowViews> views() {
        return std::static_pointer_cast<RoomWindowViews>(in.getInstance<RoomWindows>());
    }
    // The first video of the limit period was watched `agoMs` ago.
    void videoWatched(double agoMs) {
        platform::core::Value record = platform::core::Value::object();
        record.set("start_time", static_cast<double>(clock.nowMs()) - agoMs);
        record.set("current_count", 1);
        registry->open(GlobalConst::STORE_NAME)->set(TimeModeRoomController::ROOM_AD_KEY, record);
    }
    void seconds(int count) {
        for (int i = 0; i < count; ++i) {
            clock.advance(1000);
            turns();
        }
    }
};

}  // namespace

TEST(TimeOverWait, HoursMinutesSecondsOfTwoDigits) {
    EXPECT_EQ(TimeOverWindowMediator::waitText(3723000), "01:02:03");
    EXPECT_EQ(TimeOverWindowMediator::waitText(59000), "00:00:59");
    EXPECT_EQ(TimeOverWindowMediator::waitText(0), "00:00:00");
    EXPECT_EQ(TimeOverWindowMediator::waitText(-5000), "00:00:00");
}

// A video that is not allowed: the button counts the rest of the period down once a
// second, stops at zero and stays disabled, even when a video is loaded meanwhile.
TEST_F(TimeOverWindowTest, ANotAllowedVideoCountsTheWaitDownAndStaysDisabled) {
    offer(true);
    const auto settings = in.getInstance<RoomAdSettings>();
    videoWatched(static_cast<double>(settings->getRestartCount()) - 3000);
    views()->requestAdContent();
    views()->openTimeOver(4, false);
    const auto window = shown<TimeOverWindowView>();
    ASSERT_TRUE(window);
    EXPECT_NE(window->buyButton()->label().find(" 4"), std::string::npos) << window->buyButton()->label();
    const std::string first = window->videoButton()->label();
    EXPECT_TRUE(first == "00:00:03" || first == "00:00:02") << first;
    seconds(1);
    EXPECT_NE(window->videoButton()->label(), first);
    seconds(4);
    EXPECT_EQ(window->videoButton()->label(), "00:00:00");
    seconds(2);
    EXPECT_EQ(window->videoButton()->label(), "00:00:00");
    EXPECT_TRUE(window->videoButton()->disableState());
    views()->closeTimeOver();
}

// A video request that fails disables the video button, and the listener stays failed
// for the rest of the play: a later showing that allows a video keeps it disabled.
TEST_F(TimeOverWindowTest, AFailedVideoKeepsTheButtonDisabledForThePlay) {
    offer(false);
    views()->requestAdContent();
    views()->openTimeOver(4, true);
    auto window = shown<TimeOverWindowView>();
    ASSERT_TRUE(window);
    seconds(2);
    EXPECT_TRUE(window->videoButton()->disableState());
    views()->closeTimeOver();
    advance(1);
    views()->openTimeOver(8, true);
    window = shown<TimeOverWindowView>();
    ASSERT_TRUE(window);
    seconds(2);
    EXPECT_TRUE(window->videoButton()->disableState());
    // A give-up closes the window; the controller's closing of every window after it
    // finds it closing already.
    in.getInstance<NtfOverTimeWindow>()->dispatch(TimeModeRoomController::OUT);
    windows->closeAllWindows();
    advance(1);
    EXPECT_FALSE(views()->timeOverOpen());
}
