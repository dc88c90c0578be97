#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/view/FaderEffector.h"
#include "game/view/laboratory/interview/InterviewCaption.h"
#include "game/view/laboratory/interview/InterviewScreenMediator.h"
#include "platform/core/Clock.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Stage.h"
#include "platform/runtime/EventLoop.h"

using namespace game;

namespace {

// A caption on a stage of its own, its timers on a loop over a virtual clock; no fader is
// set up, so the fade to black completes at once.
struct InterviewCaptionTest : ::testing::Test {
    platform::core::VirtualClock clock;
    std::shared_ptr<platform::runtime::EventLoop> loop =
        std::make_shared<platform::runtime::EventLoop>(clock);
    std::shared_ptr<platform::display::DisplayList> displayList =
        std::make_shared<platform::display::DisplayList>(1334, 750);
    double now = 0;

    void SetUp() override { FaderEffector::resetClassState(); }
    void TearDown() override { FaderEffector::resetClassState(); }

    // Runs the loop in 5 ms turns up to `ms` after the start.
    void runTo(double ms) {
        while (now < ms) {
            clock.advance(5);
            now += 5;
            loop->turn();
        }
    }
};

}  // namespace

// One text unit every 65 ms: the last of 40 at 2600 ms, the end seen at the next step
// (2665 ms), then the 1000 ms hold and the fade before `then`; the caption then leaves
// the stage.
TEST_F(InterviewCaptionTest, ACaptionIsTypedHeldAndFadedBeforeItGoesOn) {
    InterviewCaption caption(loop, nullptr, displayList);
    const std::string text(40, 'a');
    int done = 0;
    caption.type(text, [&done] { ++done; });
    EXPECT_EQ(displayList->stage().numChildren(), 2) << "the backdrop and the text on top of the stage";

    runTo(2595);
    EXPECT_EQ(caption.shownText().size(), 39u);
    runTo(2600);
    EXPECT_EQ(caption.shownText(), text);
    runTo(3660);
    EXPECT_EQ(done, 0) << "held for a second after the end was seen at 2665 ms";
    EXPECT_TRUE(caption.running());
    runTo(3665);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(caption.running());
    EXPECT_EQ(displayList->stage().numChildren(), 0);
    runTo(5000);
    EXPECT_EQ(done, 1);
}

// A character of two text units (outside the basic plane) shows whole, after its second step.
TEST_F(InterviewCaptionTest, ACharacterOfTwoUnitsShowsOnlyWhole) {
    InterviewCaption caption(loop, nullptr, displayList);
    caption.type(
        "a\xF0\x9F\x8C\x8A"
        "b",
        {});
    runTo(65);
    EXPECT_EQ(caption.shownText(), "a");
    runTo(130);
    EXPECT_EQ(caption.shownText(), "a") << "half a character is not shown";
    runTo(195);
    EXPECT_EQ(caption.shownText(), "a\xF0\x9F\x8C\x8A");
}

// A caption cancelled (its screen destroyed) calls nothing later and leaves the stage.
TEST_F(InterviewCaptionTest, ACancelledCaptionCallsNothingLater) {
    int done = 0;
    {
        InterviewCaption caption(loop, nullptr, displayList);
        caption.type("short", [&done] { ++done; });
        runTo(200);
        caption.cancel();
        EXPECT_EQ(displayList->stage().numChildren(), 0);
        caption.type("again", [&done] { ++done; });
    }
    EXPECT_EQ(displayList->stage().numChildren(), 0) << "its end takes it off the stage too";
    runTo(5000);
    EXPECT_EQ(done, 0);
}

TEST(InterviewScreen, CaptionIdsAndFontSizes) {
    EXPECT_EQ(InterviewScreenMediator::captionId("case_3_quest_1_started"), "case_3");
    EXPECT_EQ(InterviewScreenMediator::captionId("harbour_arrival"), "harbour_arrival");
    EXPECT_EQ(InterviewScreenMediator::captionId("case_2_quest_3_completed"), "case_2_quest_3_completed");
    EXPECT_EQ(InterviewScreenMediator::captionId("a_quest_1_started_quest_1_started"), "a_quest_1_started");
    EXPECT_FLOAT_EQ(InterviewCaption::fontSize(1024, 768), 50);
    EXPECT_FLOAT_EQ(InterviewCaption::fontSize(1600, 1000), 50);
    EXPECT_FLOAT_EQ(InterviewCaption::fontSize(1334, 750), 60);
}
