#include <gtest/gtest.h>

#include "game/model/metrics/OfferWallController.h"
#include "platform/core/Clock.h"
#include "platform/native/EventJournal.h"
#include "platform/native/OfferWallSdk.h"
#include "platform/runtime/RuntimeInfo.h"

using namespace platform;

namespace {

struct OfferWallControllerTest : ::testing::Test {
    core::VirtualClock clock;
    native::EventJournal journal{clock, ""};
    native::OfferWallSdk sdk{journal};

    void TearDown() override {
        runtime::RuntimeInfo::instance().setVersionText(runtime::RuntimeInfo::ANDROID_VERSION);
    }
};

}  // namespace

// The SDK is connected once a process: a start after a restart calls init again and
// connects nothing more.
TEST_F(OfferWallControllerTest, TheFirstInitConnectsAndALaterOneDoesNothing) {
    runtime::RuntimeInfo::instance().setVersionText(runtime::RuntimeInfo::ANDROID_VERSION);
    game::OfferWallController controller(sdk, "device-key");
    controller.init();
    EXPECT_TRUE(sdk.connected());
    sdk.connect("", false);  // the connection lost: only a second connection would mend it
    controller.init();
    EXPECT_FALSE(sdk.connected());
}

TEST_F(OfferWallControllerTest, ADesktopNeverConnects) {
    runtime::RuntimeInfo::instance().setVersionText(runtime::RuntimeInfo::DESKTOP_VERSION);
    game::OfferWallController controller(sdk, "device-key");
    controller.init();
    controller.init();
    EXPECT_FALSE(sdk.connected());
}
