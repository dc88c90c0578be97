#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/controls/ControlsInput.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

using namespace platform::controls;
using platform::display::Event;
using platform::display::Quad;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

// A 200 by 300 view port at (100, 100) onto a column 200 wide and 1000 tall, with a
// button at the column's top that counts the taps that end on it.
struct ScrollFixture : controls_test::ControlsFixture {
    std::shared_ptr<ScrollContainer> scroller = std::make_shared<ScrollContainer>(juggler());
    std::shared_ptr<Quad> column = std::make_shared<Quad>(200, 1000);
    std::shared_ptr<Quad> button = std::make_shared<Quad>(200, 50, 0xff0000);
    std::vector<std::string> events;
    int taps = 0;

    void SetUp() override {
        scroller->setPosition(100, 100);
        scroller->setSize(200, 300);
        scroller->addContent(column);
        scroller->addContent(button);
        display.stage().addChild(scroller);
        for (const char* type : {ScrollEvent::SCROLL_START, ScrollEvent::SCROLL_COMPLETE})
            scroller->addEventListener(type, [this, type](Event&) { events.emplace_back(type); });
        Quad* self = button.get();
        button->addEventListener<TouchEvent>(TouchEvent::TOUCH, [this, self](TouchEvent& e) {
            if (e.getTouch(self, TouchPhase::Ended) && !scroller->isScrolling()) ++taps;
        });
    }
    float v() const { return scroller->verticalScrollPosition(); }
};

}  // namespace

TEST_F(ScrollFixture, MeasuresContentAndTheGreatestPositions) {
    EXPECT_FLOAT_EQ(scroller->contentHeight(), 1000);
    EXPECT_FLOAT_EQ(scroller->maxVerticalScrollPosition(), 700);
    EXPECT_FLOAT_EQ(scroller->maxHorizontalScrollPosition(), 0);
    // Without an explicit size the view port takes the content's, within the maximums.
    scroller->clearExplicitSize();
    scroller->setMaxHeight(400);
    EXPECT_FLOAT_EQ(scroller->viewPortWidth(), 200);
    EXPECT_FLOAT_EQ(scroller->viewPortHeight(), 400);
    // An explicit content size wins over the measured one; content that grows is seen.
    scroller->setContentSize(200, 500);
    EXPECT_FLOAT_EQ(scroller->maxVerticalScrollPosition(), 100);
    scroller->clearContentSize();
    column->readjustSize(200, 2000);
    scroller->invalidate();
    EXPECT_FLOAT_EQ(scroller->maxVerticalScrollPosition(), 1600);
}

TEST_F(ScrollFixture, ScrollToPositionArrivesInTheGivenTimeAndCompletesOnce) {
    int scrolls = 0;
    scroller->addEventListener(ScrollEvent::SCROLL, [&](Event&) { ++scrolls; });
    scroller->scrollToPosition(0, 400, 0.5);
    EXPECT_TRUE(scroller->isScrolling());
    seconds(0.25);
    EXPECT_GT(v(), 0);
    EXPECT_LT(v(), 400);
    EXPECT_EQ(events, (std::vector<std::string>{"scrollStart"}));
    seconds(0.25);
    EXPECT_FLOAT_EQ(v(), 400);
    EXPECT_FALSE(scroller->isScrolling());
    seconds(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"scrollStart", "scrollComplete"}));
    EXPECT_GT(scrolls, 5);
    // The content moved with the position.
    EXPECT_FLOAT_EQ(scroller->content().y(), -400);
}

TEST_F(ScrollFixture, TargetsBeyondTheRangeAreKeptInsideAndZeroSecondsMovesAtOnce) {
    scroller->scrollToPosition(0, 5000, 0);
    EXPECT_FLOAT_EQ(v(), 700);
    EXPECT_EQ(events, (std::vector<std::string>{"scrollStart", "scrollComplete"}));
}

TEST_F(ScrollFixture, StopScrollingEndsAMoveWhereItIsAndCompletesIt) {
    scroller->scrollToPosition(0, 600, 1);
    seconds(0.3);
    const float reached = v();
    scroller->stopScrolling();
    EXPECT_FALSE(scroller->isScrolling());
    seconds(1);
    EXPECT_FLOAT_EQ(v(), reached);
    EXPECT_EQ(events, (std::vector<std::string>{"scrollStart", "scrollComplete"}));
}

TEST_F(ScrollFixture, ARefusedScrollStartScrollsNeitherByMoveNorByDrag) {
    scroller->addEventListener<ScrollEvent>(ScrollEvent::SCROLL_START,
                                            [](ScrollEvent& e) { e.preventDefault(); });
    scroller->scrollToPosition(0, 300, 0.2);
    seconds(0.5);
    EXPECT_FLOAT_EQ(v(), 0);
    drag(200, 350, 200, 150);
    seconds(1);
    EXPECT_FLOAT_EQ(v(), 0);
    EXPECT_FALSE(scroller->isScrolling());
    EXPECT_EQ(events, (std::vector<std::string>{"scrollStart", "scrollStart"}));
}

TEST_F(ScrollFixture, DraggingMovesTheContentWithTheFinger) {
    // 100 up in steps of 10, then rests: no throw. The content follows the finger
    // from where it passed the threshold, at the first step, without a jump.
    dragAndHold(200, 350, 200, 250, 0.3);
    EXPECT_FLOAT_EQ(v(), 90);
    EXPECT_EQ(events, (std::vector<std::string>{"scrollStart", "scrollComplete"}));
}

TEST_F(ScrollFixture, AMoveShorterThanTheDragThresholdIsATapNotAScroll) {
    down(200, 120);
    move(203, 116);  // 4 points: below the default 6
    up(203, 116);
    EXPECT_FLOAT_EQ(v(), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(taps, 1);
    // A real drag starting on the button scrolls, and the button hears no tap.
    dragAndHold(200, 120, 200, 60, 0.3);
    EXPECT_GT(v(), 0);
    EXPECT_EQ(taps, 1);
}

TEST_F(ScrollFixture, AFlingGoesOnAfterReleaseAndSlowsToAStop) {
    drag(200, 380, 200, 280, 5);  // 100 points in 5 frames: fast
    const float released = v();
    EXPECT_TRUE(scroller->isScrolling());
    seconds(0.2);
    const float early = v();
    EXPECT_GT(early, released);
    seconds(0.2);
    const float later = v();
    EXPECT_GT(later - early, 0);
    EXPECT_LT(later - early, early - released);  // slower and slower
    seconds(5);
    EXPECT_FALSE(scroller->isScrolling());
    EXPECT_LE(v(), 700);
    EXPECT_EQ(events, (std::vector<std::string>{"scrollStart", "scrollComplete"}));
}

TEST_F(ScrollFixture, ATapDuringAFlingStopsItAndPressesNothing) {
    drag(200, 380, 200, 280, 5);
    seconds(0.1);
    ASSERT_TRUE(scroller->isScrolling());
    EXPECT_TRUE(scroller->touchBlocker().visible());
    scroller->setVerticalScrollPosition(0);  // the button lies under the finger again
    tap(200, 120);
    const float stopped = v();
    seconds(1);
    EXPECT_FLOAT_EQ(v(), stopped);
    EXPECT_FALSE(scroller->isScrolling());
    EXPECT_FALSE(scroller->touchBlocker().visible());
    EXPECT_EQ(taps, 0);
}

TEST_F(ScrollFixture, PullingPastAnEdgeStretchesAndSnapsBack) {
    scroller->setElasticity(0.5f);
    down(200, 150);
    for (int y = 160; y <= 250; y += 10) move(200, static_cast<float>(y));  // 100 down at the top
    // The drag starts at 160, once past the threshold; 90 further pulls 45.
    EXPECT_FLOAT_EQ(v(), -45);
    seconds(0.2);
    up(200, 250);
    seconds(scroller->elasticSnapDuration() + 0.1);
    EXPECT_FLOAT_EQ(v(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"scrollStart", "scrollComplete"}));
}

TEST_F(ScrollFixture, WithoutElasticEdgesADragStopsAtTheEdge) {
    scroller->setHasElasticEdges(false);
    down(200, 150);
    for (int y = 160; y <= 250; y += 10) move(200, static_cast<float>(y));
    EXPECT_FLOAT_EQ(v(), 0);
    up(200, 250);
}

TEST_F(ScrollFixture, PoliciesDecideWhichWaysScroll) {
    struct Case {
        ScrollPolicy vertical;
        float contentHeight;
        bool scrolls;
    };
    const Case cases[] = {
        {ScrollPolicy::Auto, 1000, true},
        {ScrollPolicy::Auto, 200, false},  // fits: nothing to scroll
        {ScrollPolicy::On, 200, true},     // pulls against the elastic edge
        {ScrollPolicy::Off, 1000, false},
    };
    for (const Case& c : cases) {
        scroller->setVerticalScrollPolicy(c.vertical);
        column->readjustSize(200, c.contentHeight);
        scroller->invalidate();
        events.clear();
        down(200, 350);
        move(200, 300);
        move(200, 250);
        EXPECT_EQ(scroller->isScrolling(), c.scrolls)
            << static_cast<int>(c.vertical) << " " << c.contentHeight;
        up(200, 250);
        seconds(1);
        scroller->stopScrolling();
        scroller->setVerticalScrollPosition(0);
    }
    // A horizontal drag never moves a column that does not scroll across.
    scroller->setVerticalScrollPolicy(ScrollPolicy::Auto);
    column->readjustSize(200, 1000);
    scroller->invalidate();
    dragAndHold(250, 200, 150, 200, 0.3);
    EXPECT_FLOAT_EQ(scroller->horizontalScrollPosition(), 0);
}

TEST_F(ScrollFixture, IgnoringTouchesLeavesTheContentTouchable) {
    scroller->setIgnoresTouches(true);
    dragAndHold(200, 350, 200, 250, 0.3);
    EXPECT_FLOAT_EQ(v(), 0);
    tap(200, 120);
    EXPECT_EQ(taps, 1);
}

TEST_F(ScrollFixture, AnUntouchableBlockerLetsTouchesThroughWhileScrolling) {
    scroller->touchBlocker().setTouchable(false);
    scroller->scrollToPosition(0, 0, 0);  // nothing to do: completes at once
    scroller->scrollToPosition(0, 300, 2);
    ASSERT_TRUE(scroller->isScrolling());
    EXPECT_EQ(display.stage().hitTestStage({200, 300}), scroller->content().getChildAt(0).get());
}

namespace {

// A page snapping container of three 200-wide pages.
struct PagedFixture : controls_test::ControlsFixture {
    std::shared_ptr<ScrollContainer> scroller = std::make_shared<ScrollContainer>(juggler());

    void SetUp() override {
        scroller->setSize(200, 100);
        scroller->addContent(std::make_shared<Quad>(600, 100));
        scroller->setSnapToPages(true);
        display.stage().addChild(scroller);
    }
    float h() const { return scroller->horizontalScrollPosition(); }
};

}  // namespace

TEST_F(PagedFixture, ASlowDragLandsOnTheNearestPageAndAFlingOnTheNext) {
    EXPECT_EQ(scroller->horizontalPageCount(), 3);
    dragAndHold(180, 50, 60, 50, 0.3);  // 120 of 200: past half way
    seconds(1);
    EXPECT_FLOAT_EQ(h(), 200);
    EXPECT_EQ(scroller->horizontalPageIndex(), 1);
    dragAndHold(100, 50, 40, 50, 0.3);  // 60: not half way, back to page 1
    seconds(1);
    EXPECT_FLOAT_EQ(h(), 200);
    drag(100, 50, 60, 50, 2);  // short but fast: on to page 2
    seconds(1);
    EXPECT_FLOAT_EQ(h(), 400);
    drag(60, 50, 140, 50, 2);  // fast the other way: back to page 1
    seconds(1);
    EXPECT_FLOAT_EQ(h(), 200);
    EXPECT_FALSE(scroller->isScrolling());
}

TEST_F(PagedFixture, ScrollToPageIndexAndTheGreatestPositionHook) {
    scroller->scrollToPageIndex(2, 0, 0);
    EXPECT_FLOAT_EQ(h(), 400);

    // A container whose greatest position is set by its owner, not by its content.
    struct Limited : ScrollContainer {
        using ScrollContainer::ScrollContainer;
        void adjustMaxScrollPositions(float& maxHorizontal, float&) override { maxHorizontal = 250; }
    };
    auto limited = std::make_shared<Limited>(juggler());
    limited->setSize(200, 100);
    limited->addContent(std::make_shared<Quad>(600, 100));
    EXPECT_FLOAT_EQ(limited->maxHorizontalScrollPosition(), 250);
    limited->scrollToPosition(1000, 0, 0);
    EXPECT_FLOAT_EQ(limited->horizontalScrollPosition(), 250);
}

TEST_F(ScrollFixture, TheBackgroundSkinFillsTheViewPortBeneathTheContent) {
    auto skin = std::make_shared<Quad>(10, 10, 0x333333);
    scroller->setBackgroundSkin(skin);
    scroller->validate();
    EXPECT_EQ(scroller->getChildIndex(skin.get()), 0);
    EXPECT_FLOAT_EQ(skin->width(), 200);
    EXPECT_FLOAT_EQ(skin->height(), 300);
    // The skin is not content: it is neither measured nor scrolled.
    EXPECT_FLOAT_EQ(scroller->contentHeight(), 1000);
    scroller->scrollToPosition(0, 100, 0);
    EXPECT_FLOAT_EQ(skin->y(), 0);
}

TEST_F(ScrollFixture, TheWheelScrollsTheContainerUnderThePointer) {
    ControlsInput input(display.stage());
    using Wheel = platform::runtime::WheelEvent;
    input.handleInput(Wheel{200, 200, 0, -2});  // towards the user: further down
    EXPECT_FLOAT_EQ(v(), 2 * scroller->mouseWheelScrollStep());
    input.handleInput(Wheel{200, 200, 0, 1});
    EXPECT_FLOAT_EQ(v(), scroller->mouseWheelScrollStep());
    input.handleInput(Wheel{600, 500, 0, -5});  // not over the container
    EXPECT_FLOAT_EQ(v(), scroller->mouseWheelScrollStep());
    input.handleInput(Wheel{200, 200, 0, 100});
    EXPECT_FLOAT_EQ(v(), 0);
    EXPECT_EQ(events.size(), 6u);  // each turn is a scroll of its own
}

TEST_F(ScrollFixture, ContentTakenAwayUnderADragDoesNotHoldLaterTouchesOff) {
    down(200, 120);  // on the button
    move(200, 100);
    move(200, 80);
    ASSERT_TRUE(scroller->isScrolling());
    scroller->content().removeChild(button.get());  // the finger's target leaves
    up(200, 80);                                    // unheard by the container
    dragAndHold(200, 350, 200, 250, 0.3);
    seconds(1);
    EXPECT_FALSE(scroller->isScrolling());
    EXPECT_GT(v(), 100);  // the second drag scrolled on from where the first left it
    EXPECT_EQ(events,
              (std::vector<std::string>{"scrollStart", "scrollComplete", "scrollStart", "scrollComplete"}));
}

TEST(ScrollContainerLifetime, AMovingContainerMayDieBeforeOrAfterItsJuggler) {
    // The display list's own juggler dies before the children of its stage.
    auto juggler = std::make_unique<platform::display::Juggler>();
    auto late = std::make_shared<ScrollContainer>(*juggler);
    late->setSize(100, 100);
    late->addContent(std::make_shared<Quad>(100, 1000));
    late->scrollToPosition(0, 500, 1);
    juggler->advanceTime(0.1);
    juggler.reset();
    late.reset();  // sanitisers see any use of the dead juggler

    // A container gone first leaves a motion that does nothing more.
    platform::display::Juggler kept;
    auto early = std::make_shared<ScrollContainer>(kept);
    early->setSize(100, 100);
    early->addContent(std::make_shared<Quad>(100, 1000));
    early->scrollToPosition(0, 500, 1);
    kept.advanceTime(0.1);
    early.reset();
    kept.advanceTime(2);
    EXPECT_EQ(kept.numObjects(), 0u);
}
