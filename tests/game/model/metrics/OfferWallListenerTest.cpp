/*
 * Checks how a listener turns the reports of a rewarded video placement into ready, watched and
 * error callbacks. The fixture records the callbacks in one list, so a test sees their order as
 * well as their number. Reports come either from a placement run on a virtual clock and event
 * loop, or straight from the object that placementListener() returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/metrics/OfferWallListenerImpl.h"
#include "platform/core/Clock.h"
#include "platform/native/EventJournal.h"
#include "platform/native/OfferWallSdk.h"
#include "platform/runtime/EventLoop.h"

using namespace platform;

namespace {

struct OfferWallListenerFixture : ::testing::Test {
    // Declaration order matters: loop and journal take the clock and sdk takes the journal, so
    // each must come after what it uses.
    core::VirtualClock clock;
    runtime::EventLoop loop{clock};
    native::EventJournal journal{clock, ""};
    native::OfferWallSdk sdk{journal};
    std::vector<std::string> heard;

    void run(double ms) {
        // Time moves before the turn, so that work which has fallen due can run in it.
        clock.advance(static_cast<int64_t>(ms));
        loop.turn();
    }

    void listen(game::OfferWallListenerImpl& listener) {
        listener.videoReadyCallback([this] { heard.push_back("ready"); });
        listener.videoWatchedCallback([this] { heard.push_back("watched"); });
        listener.errorCallback([this] { heard.push_back("error"); });
    }
};

}  // namespace

// A connected placement reports ready, then watched once the player dismisses the video.
TEST_F(OfferWallListenerFixture, ReportsReadyAndWatchedOverThePlacement) {
    sdk.connect("key", false);
    game::OfferWallListenerImpl listener;
    listen(listener);
    native::RewardedVideoPlacement placement(sdk, loop, game::OfferWallPlacements::SPEED_UP_CRAFT,
                                             listener.placementListener());
    placement.requestContent();
    run(native::RewardedVideoPlacement::LOAD_MS);
    placement.showContent();
    run(native::RewardedVideoPlacement::PLAY_MS);
    EXPECT_EQ(heard, (std::vector<std::string>{"ready", "watched"}));
    EXPECT_FALSE(listener.failed());
}

// The first failure sets the flag for good: the listener never reports ready or watched
// again, while every later failure still reaches the error callback.
TEST_F(OfferWallListenerFixture, AFailureSilencesReadyAndWatchedForGood) {
    game::OfferWallListenerImpl listener;
    listen(listener);
    const auto placementListener = listener.placementListener();
    // Of these four reports only the two failures get through, as the first has set the flag
    // before ready and dismissed arrive.
    placementListener.failed("the offer wall is not connected");
    placementListener.ready();
    placementListener.dismissed();
    placementListener.failed("again");
    EXPECT_EQ(heard, (std::vector<std::string>{"error", "error"}));
    EXPECT_TRUE(listener.failed());
}

// After destroy, or once the listener itself is gone, late reports do nothing.
TEST_F(OfferWallListenerFixture, LateReportsAfterDestroyOrDeletionDoNothing) {
    sdk.connect("key", false);
    auto listener = std::make_unique<game::OfferWallListenerImpl>();
    listen(*listener);
    native::RewardedVideoPlacement placement(sdk, loop, game::OfferWallPlacements::REWARD_CHEST,
                                             listener->placementListener());
    placement.requestContent();
    // The SDK is connected and the content already requested, so without this call "ready" would
    // be heard after LOAD_MS.
    listener->destroy();
    run(native::RewardedVideoPlacement::LOAD_MS);
    EXPECT_TRUE(heard.empty());

    auto other = std::make_unique<game::OfferWallListenerImpl>();
    listen(*other);
    // Taken while the listener lives and used after the reset, so its functions must find out for
    // themselves that the listener is gone.
    const auto placementListener = other->placementListener();
    other.reset();
    placementListener.ready();
    placementListener.failed("late");
    EXPECT_TRUE(heard.empty());
}
