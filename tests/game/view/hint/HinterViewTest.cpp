/*
 * Opens hint bubbles on a stage and checks their layout, how they are kept on the screen and what
 * closes them. A test goes through `open`, which builds a bubble, puts it on the stage and runs
 * the fixture until the bubble is reported ready; only then are its clip and sizes read. Time
 * moves only when a test asks, through `wait` for timers and fades and `touchEnd` for input.
 * Bubbles share class state, since building one closes the one before, so that state is reset on
 * both sides of a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/notify/NtfAnimatedObjectReady.h"
#include "game/view/hint/HinterMediator.h"
#include "game/view/hint/HinterView.h"
#include "game/view/windows/WindowFixture.h"
#include "platform/runtime/InputEvent.h"
#include "support/ContentDir.h"

using namespace game;

namespace {

// Hint bubbles of the game's own pack on a 1334 × 750 stage, at the UI scale 1.
struct HinterViewTest : windowtest::WindowFixture {
    // Filled by the ready notification; `open` looks for its own bubble here, so an earlier
    // bubble's report can't end its wait.
    std::vector<std::shared_ptr<HinterView>> ready;
    // Holds each bubble, closed ones too, so that TearDown can dispose them all.
    std::vector<std::shared_ptr<HinterView>> made;

    void SetUp() override {
        WindowFixture::SetUp();
        HinterView::resetClassState();
        in.map<NtfAnimatedObjectReady>().asSingleton();
        // Listens before the first bubble is built; a report made earlier would be lost and `open`
        // would wait in vain.
        in.getInstance<NtfAnimatedObjectReady>()->add(
            [this](const std::shared_ptr<HinterView>& bubble) { ready.push_back(bubble); });
        mediators->map<HinterView>().toMediator<HinterMediator>();
        std::ifstream file(testsupport::contentDir() + "/ui/common/x1/control_hinter.json");
        installPack("common/x1/control_hinter.zip", nlohmann::json::parse(file));
    }
    void TearDown() override {
        // Bubbles go first, while the fixture's stage and loop still exist.
        for (const auto& bubble : made) bubble->dispose();
        made.clear();
        ready.clear();
        HinterView::resetClassState();
        WindowFixture::TearDown();
    }

    // A bubble on the stage, laid out.
    std::shared_ptr<HinterView> open(const std::string& title, const std::string& message, float x = 100,
                                     float y = 100, double timerMs = 0) {
        auto bubble = std::make_shared<HinterView>(title, message, x, y, timerMs);
        made.push_back(bubble);
        display.stage().addChild(bubble);
        // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and can't stand in
        // a function that returns one.
        EXPECT_TRUE(until([&] { return std::find(ready.begin(), ready.end(), bubble) != ready.end(); }));
        return bubble;
    }
    // Null when the clip has no such child or the child is no text field, so callers assert the
    // result. The bubble must have come from `open`, as its root clip is used unchecked.
    UITextField* field(HinterView& bubble, const char* name) {
        return dynamic_cast<UITextField*>(bubble.rootClip()->getChildByName(name));
    }
    void touchEnd() {
        using Phase = platform::runtime::PointerEvent::Phase;
        // Each phase gets a frame of its own, so the press is handled before the release that ends
        // the touch.
        for (const Phase phase : {Phase::Down, Phase::Up}) {
            display.handleInput(platform::runtime::PointerEvent{phase, 0, 700, 700});
            display.advanceTime(1.0 / 60);
        }
    }
    // `ms` of the loop's timers, then the frames of a finished fade.
    void wait(double ms) {
        clock.advance(ms);
        loop->turn();
        // 70 frames of 1/60 s make about 1.17 s, enough for a fade of one second that a timer has
        // just started.
        for (int i = 0; i < 70; ++i) advance(1.0 / 60);
    }
};

}  // namespace

TEST_F(HinterViewTest, TheTextsSitInsideTheMarginsAndTheBackgroundCoversThem) {
    struct Case {
        const char* title;
        const char* message;
    };
    // The second case has no title, which moves the message up but leaves the background's height
    // formula with its gap.
    for (const Case& c : {Case{"Espresso", "Fifteen per cent more energy"}, Case{"", "Tap the lamp"}}) {
        SCOPED_TRACE(c.title);
        const auto bubble = open(c.title, c.message);
        UITextField* title = field(*bubble, "txtTitle");
        UITextField* message = field(*bubble, "txtMessage");
        ASSERT_TRUE(title && message);
        EXPECT_EQ(title->text(), c.title);
        EXPECT_EQ(message->text(), c.message);
        const bool titled = *c.title != 0;
        const auto titleBounds = title->textBounds();
        const auto messageBounds = message->textBounds();
        // An empty title counts as zero, whatever bounds its field reports.
        const float titleHeight = titled ? titleBounds.height : 0;
        EXPECT_FLOAT_EQ(title->x(), 30);
        EXPECT_FLOAT_EQ(title->y(), 30);
        EXPECT_FLOAT_EQ(message->x(), 30);
        // A title 20 high puts the message at 30 + 5 + 20 = 55; without a title it starts at the
        // margin, 30.
        EXPECT_FLOAT_EQ(message->y(), titled ? 30 + 5 + titleHeight : 30) << "an empty title leaves no room";
        const float textWidth = std::max(titled ? titleBounds.width : 0, messageBounds.width);
        EXPECT_FLOAT_EQ(message->width(), title->width());
        auto* bg = bubble->background();
        ASSERT_NE(bg, nullptr);
        EXPECT_FLOAT_EQ(bg->x(), 0);
        EXPECT_FLOAT_EQ(bg->y(), 0);
        // Only a lower bound: the background may be wider than the wider text and its two margins.
        EXPECT_GE(bg->width(), 2 * 30 + textWidth);
        // The picture's height snaps to whole pixels.
        EXPECT_NEAR(bg->height(), 2 * 30 + titleHeight + 5 + messageBounds.height, 1)
            << "the gap still counts";
        EXPECT_FLOAT_EQ(bubble->x(), 100);
        EXPECT_FLOAT_EQ(bubble->y(), 100);
    }
}

// The bubble is moved only as far as needed. At x 1320 it is pulled back to 1334 - width - 20, and
// at 5, 3 it is pushed to 20, 20. When both side margins can't hold, the left one decides.
TEST_F(HinterViewTest, ABubbleKeepsTwentyPixelsFromTheScreensEdgesAndTheLeftMarginWins) {
    struct Case {
        int stageWidth;
        float x, y;
        // -1: the margin from the right and bottom edges.
        float wantX, wantY;
    };
    const Case cases[] = {
        {1334, 1320, 740, -1, -1},
        {1334, 5, 3, 20, 20},
        // A stage narrower than the bubble and both margins.
        {300, 200, 100, 20, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stageWidth) + ": " + std::to_string(c.x) + "," + std::to_string(c.y));
        // The size is set before the bubble opens, because its place is worked out against the
        // stage it opens on.
        display.stage().setSize(c.stageWidth, 750);
        const auto bubble = open("", "Tap the lamp", c.x, c.y);
        auto* bg = bubble->background();
        ASSERT_NE(bg, nullptr);
        if (c.wantX < 0) {
            EXPECT_FLOAT_EQ(bubble->x(), c.stageWidth - bg->width() - 20);
            EXPECT_FLOAT_EQ(bubble->y(), 750 - bg->height() - 20);
        } else {
            EXPECT_FLOAT_EQ(bubble->x(), c.wantX);
            EXPECT_FLOAT_EQ(bubble->y(), c.wantY);
        }
        // On the 300 wide stage a bubble of, say, 270 would need x = 300 - 270 - 20 = 10 for the
        // right margin, and the left margin lifts that to 20. A bubble of 260 or less would fit,
        // and the case would prove nothing.
        if (c.stageWidth < 1334) {
            EXPECT_GT(bg->width(), c.stageWidth - 40) << "the case needs a bubble wider than the stage";
        }
    }
    display.stage().setSize(1334, 750);
}

TEST_F(HinterViewTest, ASecondBubbleClosesTheFirstBeforeItShows) {
    const auto first = open("Espresso", "More energy");
    // Built by hand instead of through `open`, to show that the constructor alone closes the first
    // bubble.
    const auto second = std::make_shared<HinterView>("", "Tap the lamp");
    made.push_back(second);
    EXPECT_TRUE(first->closed());
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), nullptr) << "not shown yet";
    EXPECT_FALSE(second->closed());
}

TEST_F(HinterViewTest, ATitledBubbleClosesOnTheFirstOfATouchEndItsOwnTimerAndTenSeconds) {
    const auto touched = open("Espresso", "More energy");
    touchEnd();
    EXPECT_TRUE(touched->closed());

    const auto tenSeconds = open("Espresso", "More energy");
    // Nine seconds and the frames after them must leave the bubble open; the next second brings
    // the ten-second timer due, and the frames of that `wait` finish its fade.
    wait(9000);
    EXPECT_FALSE(tenSeconds->closed());
    wait(1000);
    EXPECT_TRUE(tenSeconds->closed()) << "faded a second after ten";

    // The ten-second limit holds for this titled bubble too, but its own 2000 ms run out first.
    const auto timed = open("Espresso", "More energy", 100, 100, 2000);
    wait(2000);
    EXPECT_TRUE(timed->closed()) << "its own timer comes first";
}

TEST_F(HinterViewTest, ABubbleWithoutTitleOrTimerStaysUntilTheNextOrItsOwner) {
    const auto bubble = open("", "Tap the lamp");
    touchEnd();
    // Twice the ten seconds that would close a titled bubble.
    wait(20000);
    EXPECT_FALSE(bubble->closed());
    EXPECT_EQ(bubble->parent(), &display.stage());
    bubble->removeFromParent();
    EXPECT_EQ(bubble->parent(), nullptr);

    const auto kept = open("", "Tap the lamp");
    // Neither title nor timer protects a bubble from its successor: building this one closes
    // `kept`.
    const auto next = open("", "Tap the clock");
    EXPECT_TRUE(kept->closed());
    EXPECT_FALSE(next->closed());
}
