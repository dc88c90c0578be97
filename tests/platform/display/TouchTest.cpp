/*
 * Feeds pointer and key input into a DisplayList and checks the touch events its objects hear.
 * Input given through handleInput waits until advanceTime runs, which groups it into moments and
 * sends the events, so a test must call frame before looking at results. The shared fixture splits
 * a stage of 200 by 200 into a left and a right quad, and record writes what a quad hears into a
 * common log whose order can be compared. Other tests attach their own listeners to the quads or
 * the stage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayList.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

using namespace platform::display;
using Pointer = platform::runtime::PointerEvent;

namespace {

struct TouchFixture : ::testing::Test {
    // Declared before the quads, whose initialisers already add them to its stage.
    DisplayList display{200, 200};
    std::shared_ptr<Quad> left = display.stage().addChild(std::make_shared<Quad>(100, 200));
    std::shared_ptr<Quad> right = display.stage().addChild(std::make_shared<Quad>(100, 200));
    std::vector<std::string> log;

    void SetUp() override {
        left->setName("left");
        right->setName("right");
        // Both quads are 100 wide, so this puts their border at x = 100: points at 10 hit the left
        // one, points at 150 the right one.
        right->setX(100);
    }

    // Only hands the input over; several calls before the next frame are handled together there.
    // The id tells fingers apart, and the default 0 is enough for a single one.
    void pointer(Pointer::Phase phase, float x, float y, int id = 0) {
        display.handleInput(Pointer{phase, id, x, y});
    }
    void frame(double seconds = 1.0 / 60) { display.advanceTime(seconds); }

    // "name:phase" of each touch on `object` in each event it hears.
    void record(const std::shared_ptr<Quad>& object) {
        Quad* self = object.get();  // a listener holding its own object would keep it alive
        object->addEventListener<TouchEvent>(TouchEvent::TOUCH, [this, self](TouchEvent& e) {
            // Asks for the touches on this object, so an event that reaches it without such a
            // touch adds nothing to the log.
            for (Touch* t : e.getTouches(self))
                log.push_back(self->name() + ":" + std::string(touchPhaseName(t->phase())) + "#" +
                              std::to_string(t->id()));
        });
    }
};

}  // namespace

TEST_F(TouchFixture, PhasesFollowThePointerAndTheTargetStaysWhereTheTouchBegan) {
    record(left);
    record(right);
    pointer(Pointer::Phase::Down, 10, 10);
    frame();
    pointer(Pointer::Phase::Move, 150, 10);  // drags onto the right half
    frame();
    frame();  // nothing new: no event
    pointer(Pointer::Phase::Up, 150, 10);
    frame();
    // Although the pointer crosses to the right quad, that one hears nothing: the touch belongs to
    // the left from down to up. The second frame after the move adds no entry either.
    EXPECT_EQ(log, (std::vector<std::string>{"left:began#0", "left:moved#0", "left:ended#0"}));
    EXPECT_TRUE(display.touchProcessor().currentTouches().empty());
}

TEST_F(TouchFixture, LocationsPreviousPositionsAndTouchesBubbleToTheStage) {
    // Doubles the quad so that local and stage positions differ. Stage (20, 20) is local (10, 10),
    // and stage (40, 60) is local (20, 30).
    left->setScale(2);
    Point location, previous;
    int stageHeard = 0;
    left->addEventListener<TouchEvent>(TouchEvent::TOUCH, [&](TouchEvent& e) {
        // Filters by phase because the listener is called for the began moment as well, which must
        // not overwrite the two points.
        if (Touch* t = e.getTouch(left.get(), TouchPhase::Moved)) {
            location = t->getLocation(left.get());
            previous = t->getPreviousLocation(left.get());
        }
    });
    display.stage().addEventListener(TouchEvent::TOUCH, [&](Event&) { ++stageHeard; });
    pointer(Pointer::Phase::Down, 20, 20);
    pointer(Pointer::Phase::Move, 40, 60);
    frame();  // one finger changing twice: two moments, in order
    EXPECT_EQ(location, (Point{20, 30}));
    EXPECT_EQ(previous, (Point{10, 10}));
    // The stage has no touch listener of its own target here: it hears both moments because events
    // rise from the quad to its parent.
    EXPECT_EQ(stageHeard, 2);
}

TEST_F(TouchFixture, TwoFingersInOneFrameAreOneMomentAndOthersStayStationary) {
    std::vector<std::vector<std::string>> events;
    display.stage().addEventListener<TouchEvent>(TouchEvent::TOUCH, [&](TouchEvent& e) {
        std::vector<std::string> phases;
        // Lists the touches of the whole event, whatever their targets, which is how the resting
        // finger becomes visible.
        for (const auto& t : e.touches())
            phases.push_back(std::to_string(t->id()) + std::string(touchPhaseName(t->phase())));
        events.push_back(phases);
    });
    pointer(Pointer::Phase::Down, 10, 10, 0);
    pointer(Pointer::Phase::Down, 150, 10, 1);
    frame();
    // Only finger 1 moves. Finger 0 still appears in the event, as stationary, so a listener for
    // gestures can see both.
    pointer(Pointer::Phase::Move, 160, 10, 1);
    frame();
    using V = std::vector<std::string>;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (V{"0began", "1began"}));
    EXPECT_EQ(events[1], (V{"0stationary", "1moved"}));

    // getTouch picks by target, phase and id.
    TouchEvent probe(display.touchProcessor().currentTouches(), false, false);
    // Finger 1 went down at x = 150, so its target is the right quad.
    EXPECT_EQ(probe.getTouch(right.get())->id(), 1);
    // The left quad does have a touch, but it is stationary; a phase that does not match gives
    // null.
    EXPECT_EQ(probe.getTouch(left.get(), TouchPhase::Moved), nullptr);
    // An ancestor matches touches on its children, so the stage fits both fingers and the id has
    // to decide. The empty phase accepts any.
    EXPECT_EQ(probe.getTouch(&display.stage(), std::nullopt, 0)->id(), 0);
    EXPECT_EQ(probe.getTouches(&display.stage()).size(), 2u);
    EXPECT_TRUE(probe.interactsWith(left.get()));
}

TEST_F(TouchFixture, TapCountGrowsOnlyForQuickNearbyTaps) {
    std::vector<int> taps;
    left->addEventListener<TouchEvent>(TouchEvent::TOUCH, [&](TouchEvent& e) {
        if (Touch* t = e.getTouch(left.get(), TouchPhase::Began)) taps.push_back(t->tapCount());
    });
    auto tap = [&](float x, float y) {
        // Down and up are given in the same frame and still arrive as two moments, so the began
        // listener sees every tap.
        pointer(Pointer::Phase::Down, x, y);
        pointer(Pointer::Phase::Up, x, y);
        frame(0.1);
    };
    tap(10, 10);
    tap(12, 11);  // quick and near: a double tap
    tap(13, 12);  // and a triple
    // With the 0.1 s of a tap, this puts 0.6 s between the third and the fourth, and the count
    // starts again at 1.
    frame(0.5);   // too late for the next
    tap(13, 12);
    // About 153 points from the last tap but still on the left quad, so the reset comes from the
    // distance and not from a new target.
    tap(80, 150);  // too far
    EXPECT_EQ(taps, (std::vector<int>{1, 2, 3, 1, 1}));
}

TEST_F(TouchFixture, HoverTellsTheObjectItLeft) {
    record(left);
    record(right);
    pointer(Pointer::Phase::Hover, 10, 10);
    frame();
    pointer(Pointer::Phase::Hover, 150, 10);
    frame();
    // The left half hears the move too, with no touch on it any more.
    EXPECT_EQ(log, (std::vector<std::string>{"left:hover#0", "right:hover#0"}));
    // Counts events instead of touches. It starts when the pointer is already over the right half,
    // so it sees just the return to the left, once.
    int leftHeard = 0;
    left->addEventListener(TouchEvent::TOUCH, [&](Event&) { ++leftHeard; });
    pointer(Pointer::Phase::Hover, 10, 10);
    frame();
    EXPECT_EQ(leftHeard, 1);
}

TEST_F(TouchFixture, StoppedPropagationAndUpsWithoutDownsAndRemovedTargets) {
    int stageHeard = 0;
    display.stage().addEventListener(TouchEvent::TOUCH, [&](Event&) { ++stageHeard; });
    left->addEventListener(TouchEvent::TOUCH, [&](Event& e) { e.stopPropagation(); });
    // An up without a down has no touch to end and must not create one.
    pointer(Pointer::Phase::Up, 10, 10);  // nothing was down
    frame();
    EXPECT_EQ(stageHeard, 0);
    pointer(Pointer::Phase::Down, 10, 10);
    frame();
    EXPECT_EQ(stageHeard, 0);

    // The target leaves and is destroyed while touched: later phases go nowhere.
    left->removeFromParent();
    // Drops the fixture's own reference after the parent's, so the quad is really gone while its
    // touch is still open. The up that follows has to close the touch without reaching for the
    // target.
    left.reset();
    pointer(Pointer::Phase::Up, 10, 10);
    frame();
    EXPECT_TRUE(display.touchProcessor().currentTouches().empty());
}

TEST_F(TouchFixture, AltWithTheMouseDownAddsAMirroredSecondFinger) {
    display.touchProcessor().setSimulateMultitouch(true);
    std::vector<std::string> moved;
    display.stage().addEventListener<TouchEvent>(TouchEvent::TOUCH, [&](TouchEvent& e) {
        for (Touch* t : e.getTouches(&display.stage(), TouchPhase::Moved))
            moved.push_back(std::to_string(t->id()) + "@" + std::to_string(static_cast<int>(t->globalX())));
    });
    pointer(Pointer::Phase::Down, 60, 100);
    // Alt arrives after the mouse is down; the extra finger appears at the next frame all the
    // same.
    display.handleInput(platform::runtime::KeyEvent{true, "left alt", false, false, true});
    frame();
    ASSERT_EQ(display.touchProcessor().currentTouches().size(), 2u);
    // The second finger mirrors the mouse through the stage's centre: 200 - 60 = 140. After the
    // move to 50 it is at 150.
    EXPECT_EQ(display.touchProcessor().currentTouches()[1]->globalX(), 140);
    pointer(Pointer::Phase::Move, 50, 100);
    frame();
    EXPECT_EQ(moved, (std::vector<std::string>{"0@50", "1@150"}));  // both in one moment
    display.handleInput(platform::runtime::KeyEvent{false, "left alt", false, false, false});
    frame();
    // Letting go of alt removes the mirrored finger only; the mouse button is still down.
    EXPECT_EQ(display.touchProcessor().currentTouches().size(), 1u);
}
