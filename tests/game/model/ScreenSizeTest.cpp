/*
 * Drives ScreenSize through a display list and checks the scale it derives, the property changes
 * it announces and its link to the native stage's full screen. The scale is the stage size divided
 * by the 1334 x 750 design size, axis by axis. register_() starts the tracking and remove() ends
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/ScreenSize.h"
#include "game/notify/NtfScreenResized.h"
#include "platform/display/DisplayList.h"
#include "platform/display/NativeStage.h"
#include "platform/mvc/Injector.h"

using namespace game;

namespace {

struct ScreenSizeTest : ::testing::Test {
    platform::mvc::Injector in;
    std::shared_ptr<platform::display::DisplayList> displayList;
    std::shared_ptr<ScreenSize> size;
    // What the size announces, "name=value" each.
    std::vector<std::string> heard;

    // Maps what ScreenSize depends on before creating it. The listener is added before register_()
    // is called, so changes announced during registration would be heard too.
    void start(int width, int height) {
        displayList = std::make_shared<platform::display::DisplayList>(width, height);
        in.map<platform::display::DisplayList>().toValue(displayList);
        in.map<NtfScreenResized>().asSingleton();
        in.map<ScreenSize>().asSingleton();
        size = in.getInstance<ScreenSize>();
        size->propertyChangedSignal().add(
            [this](INotifyPropertyChanged*, const std::string& name, const platform::core::Value& v) {
                heard.push_back(name + "=" + v.toJson());
            });
    }
};

}  // namespace

TEST_F(ScreenSizeTest, TheScaleIsAbsentBeforeRegistrationAndOneOnTheDesignSize) {
    start(1334, 750);
    EXPECT_FALSE(size->uiScale().has_value());
    size->register_();
    // The scale is an optional that stays empty until register_(). This stops the test before the
    // lines below dereference it.
    ASSERT_TRUE(size->uiScale().has_value());
    EXPECT_DOUBLE_EQ(size->uiScale()->scaleX(), 1.0);
    EXPECT_DOUBLE_EQ(size->uiScale()->scaleY(), 1.0);
}

TEST_F(ScreenSizeTest, AWideScreenScalesEachAxisOnItsOwn) {
    start(2400, 1080);
    size->register_();
    // 2400 / 1334 is about 1.799 and 1080 / 750 is 1.44; the two axes are not forced to a common
    // factor.
    EXPECT_NEAR(size->uiScale()->scaleX(), 1.799, 0.001);
    EXPECT_DOUBLE_EQ(size->uiScale()->scaleY(), 1.44);
    EXPECT_EQ(size->currentScreenSize().width(), 2400);
}

TEST_F(ScreenSizeTest, AStageResizeAnnouncesTheThreePropertiesBeforeTheNotification) {
    start(1334, 750);
    size->register_();
    // Writes into the same list as the property listener, so one comparison covers the order of
    // both. The scale is read inside the callback to show that it is already up to date there:
    // 1125 / 750 = 1.5.
    in.getInstance<NtfScreenResized>()->add([&](const std::shared_ptr<ScreenSize>& s) {
        heard.push_back("resized " + std::to_string(s->uiScale()->scaleY()));
    });
    displayList->stage().setSize(1500, 1125);
    EXPECT_EQ(heard, (std::vector<std::string>{"currentScreenWidth=1500", "currentScreenHeight=1125",
                                               R"(currentScreenSize={"width":1500,"height":1125})",
                                               "resized 1.500000"}));
    size->remove();
    heard.clear();
    displayList->stage().setSize(1334, 750);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ScreenSizeTest, FullScreenIsTheNativeStagesAndEachSwitchItReportsIsAnnounced) {
    const auto native = std::make_shared<platform::display::NativeStage>(1334, 750, false);
    // The native stage is mapped before start(), because start() creates the ScreenSize that is to
    // find it.
    in.map<platform::display::NativeStage>().toValue(native);
    start(1334, 750);
    size->register_();
    EXPECT_FALSE(size->fullscreenMode());
    size->setFullscreenMode(true);
    EXPECT_TRUE(native->fullScreen());
    EXPECT_TRUE(size->fullscreenMode());
    native->reportFullScreen(false);  // switched back outside the game
    EXPECT_FALSE(size->fullscreenMode());
    // One entry per switch: setting the mode from the game is not announced a second time when the
    // native stage reports it.
    EXPECT_EQ(heard, (std::vector<std::string>{"fullscreenMode=true", "fullscreenMode=false"}));
    size->remove();
    native->reportFullScreen(true);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ScreenSizeTest, WithoutANativeStageThereIsNoFullScreen) {
    start(1334, 750);
    size->register_();
    // With no native stage mapped the request is ignored and the mode stays false.
    size->setFullscreenMode(true);
    EXPECT_FALSE(size->fullscreenMode());
}
