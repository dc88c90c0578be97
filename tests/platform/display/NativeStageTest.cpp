/*
 * Feeds input, orientation changes and full screen requests to a native stage and records the
 * events it sends back. Each listener collects what it hears in a vector, so one comparison checks
 * the number, order and payload of the events. The payload travels as std::any and has to be read
 * as exactly the type that was stored. Full screen is tested both with a host handler that decides
 * and without one.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/NativeStage.h"

using namespace platform::display;
using Phase = platform::runtime::PointerEvent::Phase;

TEST(NativeStage, APointerReleaseIsReportedWithItsPointAfterTheDisplayListHadTheInput) {
    NativeStage native(200, 100, false);
    DisplayList& display = native.startDisplayList(200, 100);
    std::vector<Point> releases;
    const auto listener = native.addScopedEventListener(NativeStage::POINTER_RELEASE, [&](Event& event) {
        // The pointer form of any_cast gives null on a wrong type instead of throwing. ASSERT_NE
        // then leaves this lambda, not the test, so the dereference below is skipped.
        const auto* at = std::any_cast<Point>(&event.data());
        ASSERT_NE(at, nullptr);
        releases.push_back(*at);
    });
    // None of the phases before the release may be reported, even with the display list advanced
    // after each.
    for (const Phase phase : {Phase::Hover, Phase::Down, Phase::Move}) {
        native.handleInput(platform::runtime::PointerEvent{phase, 0, 10, 20});
        display.advanceTime(0.1);
    }
    EXPECT_TRUE(releases.empty());
    native.handleInput(platform::runtime::PointerEvent{Phase::Up, 0, 30, 40});
    // The point is that of the release itself, not the last move at (10, 20).
    EXPECT_EQ(releases, (std::vector<Point>{{30, 40}}));

    // The display reference taken above is not used from here on.
    native.disposeDisplayList();
    native.handleInput(platform::runtime::PointerEvent{Phase::Up, 0, 5, 6});
    EXPECT_EQ(releases.size(), 2u) << "with no display list the release still comes";
    native.handleInput(platform::runtime::PointerEvent{Phase::Up, 1, 5, 6});
    EXPECT_EQ(releases.size(), 2u) << "a second finger without touch-point input is not the application's";
}

TEST(NativeStage, ATurnIsAnnouncedWithTheNewOrientationWhileTheOldOneStillHolds) {
    NativeStage native(200, 100, false);
    std::vector<std::string> heard;
    const auto listener = native.addScopedEventListener(NativeStage::ORIENTATION_CHANGING, [&](Event& event) {
        const auto* to = std::any_cast<std::string>(&event.data());
        ASSERT_NE(to, nullptr);
        // Reads the stage's own orientation during the event, which proves that the change is
        // applied after the listeners have run: the first entry still begins with "default".
        heard.push_back(native.orientation() + " > " + *to);
    });
    EXPECT_EQ(native.orientation(), NativeStage::DEFAULT);
    native.changeOrientation(NativeStage::ROTATED_RIGHT);
    // Asking for the orientation it already has sends nothing, so three calls leave two entries.
    native.changeOrientation(NativeStage::ROTATED_RIGHT);
    native.changeOrientation(NativeStage::ROTATED_LEFT);
    EXPECT_EQ(heard, (std::vector<std::string>{"default > rotatedRight", "rotatedRight > rotatedLeft"}));
    EXPECT_EQ(native.orientation(), NativeStage::ROTATED_LEFT);
}

// Each switch is reported once, with the new state; asking for the state it has is no switch.
TEST(NativeStage, WithoutAHostTheStageKeepsTheFullScreenStateAndReportsEachSwitch) {
    NativeStage native(200, 100, false);
    std::vector<bool> heard;
    const auto listener = native.addScopedEventListener(NativeStage::FULL_SCREEN_CHANGE, [&](Event& event) {
        heard.push_back(std::any_cast<bool>(event.data()));
    });
    EXPECT_FALSE(native.fullScreen());
    // The stage starts out of full screen. The first false and the second true change nothing; the
    // first true and the last false are the two switches.
    for (const bool value : {false, true, true, false}) native.setFullScreen(value);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(native.fullScreen());
}

// The host makes the switch: one it refuses changes nothing, and it may switch by itself.
TEST(NativeStage, AHostsFullScreenSwitchHoldsOnlyWhenItIsMade) {
    NativeStage native(200, 100, true);
    bool accept = false;
    std::vector<bool> asked;
    // The return value tells the stage whether the switch was made. The flag is captured by
    // reference, so the test can change the host's answer between requests.
    native.setFullScreenHandler([&](bool value) {
        asked.push_back(value);
        return accept;
    });
    std::vector<bool> heard;
    const auto listener = native.addScopedEventListener(NativeStage::FULL_SCREEN_CHANGE, [&](Event& event) {
        heard.push_back(std::any_cast<bool>(event.data()));
    });
    // The host is asked and refuses: the request is recorded, but the state stays false and no
    // event goes out.
    native.setFullScreen(true);
    EXPECT_FALSE(native.fullScreen());
    EXPECT_TRUE(heard.empty());
    accept = true;
    native.setFullScreen(true);
    EXPECT_TRUE(native.fullScreen());
    // Reports come from the host, so its handler is not asked again and the list of requests stays
    // at two. Reporting the state already held sends no event; the report of false does.
    native.reportFullScreen(true);
    native.reportFullScreen(false);  // the window manager took it back
    EXPECT_EQ(asked, (std::vector<bool>{true, true}));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(native.fullScreen());
}
