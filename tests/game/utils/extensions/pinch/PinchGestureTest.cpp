/*
 * Drives PinchGesture with simulated fingers, pointer and keys, and checks the target's scale,
 * rotation and position along with the tutorial events it sends. Input is queued on a DisplayList
 * and reaches the gesture when the display is advanced, so the helpers finish with one frame step.
 * The target sits in a holder shifted by 100, which makes positions on the stage differ from those
 * the gesture writes. The last tests cover disposing of the gesture and a target that joins or
 * leaves the stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/utils/extensions/pinch/ILaserLayerView.h"
#include "game/utils/extensions/pinch/PinchGesture.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

using namespace platform::display;
using game::PinchGesture;
using Pointer = platform::runtime::PointerEvent;

namespace {

// A room view stand-in: a picture and a laser layer whose scale follows the zoom.
class ZoomedView : public Sprite, public game::ILaserLayerView {
public:
    ZoomedView() {
        addChild(std::make_shared<Quad>(400, 400));
        // The layer is an empty sprite used only for its scale, which the tests set directly in
        // place of a zoom controller.
        layer = addChild(std::make_shared<Sprite>());
    }
    DisplayObject* laserLayer() const override { return layer.get(); }
    std::shared_ptr<Sprite> layer;
};

struct PinchFixture : ::testing::Test {
    // The display comes first because the holder is created on its stage, and the view inside the
    // holder, as the members are initialized.
    DisplayList display{800, 600};
    std::shared_ptr<Sprite> holder = display.stage().addChild(std::make_shared<Sprite>());
    std::shared_ptr<ZoomedView> view = holder->addChild(std::make_shared<ZoomedView>());
    std::vector<std::string> tutor;

    void SetUp() override {
        holder->setPosition(100, 0);  // the gesture works in the view's parent's space
        // Each listener keeps its own copy of the event name, so tutor records which events came
        // and in what order.
        for (const char* type : {PinchGesture::TUTOR_ZOOM, PinchGesture::TUTOR_ZOOM_MIN})
            view->addEventListener(type, [this, t = std::string(type)](Event&) { tutor.push_back(t); });
    }

    void fingers(Pointer::Phase phase, Point a, Point b) {
        // Both fingers are queued before the single step, so they change within the same frame;
        // the gesture does not act on one moving finger.
        display.handleInput(Pointer{phase, 0, a.x, a.y});
        display.handleInput(Pointer{phase, 1, b.x, b.y});
        display.advanceTime(1.0 / 60);
    }
    void key(bool ctrl, bool shift) {
        display.handleInput(platform::runtime::KeyEvent{true, "z", ctrl, shift, false});
        display.advanceTime(1.0 / 60);
    }
};

}  // namespace

TEST_F(PinchFixture, FingersApartScaleUpButNotBelowTheFloor) {
    PinchGesture pinch(view);
    fingers(Pointer::Phase::Down, {200, 100}, {300, 100});
    // The distance grows from 100 to 110, a factor of 1.1.
    fingers(Pointer::Phase::Move, {195, 100}, {305, 100});  // 100 -> 110 apart
    EXPECT_NEAR(view->scaleX(), 1.1, 1e-5);
    EXPECT_NEAR(view->scaleY(), 1.1, 1e-5);
    EXPECT_NEAR(view->rotation(), 0, 1e-6);
    EXPECT_NEAR(view->x(), 150, 1e-3);                      // the midpoint, in the holder's space
    fingers(Pointer::Phase::Move, {200, 100}, {300, 100});  // back to 100: exactly the floor
    EXPECT_FLOAT_EQ(view->scaleX(), 1);
    // 90 / 100 would give 0.9, which is under the floor of 1, so the scale keeps its last value.
    fingers(Pointer::Phase::Move, {205, 100}, {295, 100});  // 100 -> 90: below it
    EXPECT_FLOAT_EQ(view->scaleX(), 1);
}

TEST_F(PinchFixture, ParallelFingersOnlyMoveAndTurningFingersRotate) {
    PinchGesture pinch(view);
    fingers(Pointer::Phase::Down, {200, 100}, {300, 100});
    fingers(Pointer::Phase::Move, {220, 130}, {320, 130});
    EXPECT_FLOAT_EQ(view->scaleX(), 1);
    EXPECT_NEAR(view->rotation(), 0, 1e-6);
    // The fingers' midpoint is at 270 on the stage, less the holder's 100.
    EXPECT_NEAR(view->x(), 170, 1e-3);
    EXPECT_NEAR(view->y(), 130, 1e-3);
    // A quarter turn about the midpoint.
    fingers(Pointer::Phase::Move, {270, 80}, {270, 180});
    // Only the size of the turn is checked, not its direction.
    EXPECT_NEAR(std::fabs(view->rotation()), std::numbers::pi / 2, 1e-4);
    // One moving finger does nothing.
    const float x = view->x();
    // Finger 1 stays where it is, so the frame holds a single move.
    display.handleInput(Pointer{Pointer::Phase::Move, 0, 10, 10});
    display.advanceTime(1.0 / 60);
    EXPECT_FLOAT_EQ(view->x(), x);
}

TEST_F(PinchFixture, TouchEndOnTheRoomViewTellsTheTutorialWhichWayItZoomed) {
    PinchGesture pinch(view);
    fingers(Pointer::Phase::Down, {200, 100}, {300, 100});
    // The scale changes between touch down and touch up, and the larger value at the end is
    // reported as tutor_zoom.
    view->layer->setScaleX(1.5f);  // a zoom controller keeps the layer at the zoom
    fingers(Pointer::Phase::Up, {200, 100}, {300, 100});
    EXPECT_EQ(tutor, (std::vector<std::string>{"tutor_zoom"}));
    fingers(Pointer::Phase::Down, {200, 100}, {300, 100});
    fingers(Pointer::Phase::Up, {200, 100}, {300, 100});  // no change: nothing
    // Changed while no finger is down, yet the next touch end reports it: the comparison is with
    // the scale remembered from the earlier touch, 1.5, so 1.2 counts as zooming out.
    view->layer->setScaleX(1.2f);
    fingers(Pointer::Phase::Down, {200, 100}, {300, 100});
    fingers(Pointer::Phase::Up, {200, 100}, {300, 100});
    EXPECT_EQ(tutor, (std::vector<std::string>{"tutor_zoom", "tutor_zoom_min"}));

    // Any other target sends nothing on touch end.
    auto plain = holder->addChild(std::make_shared<Quad>(50, 50));
    // With the holder's shift this covers 600 to 650 across and 500 to 550 down on the stage, so
    // the touch at (610, 510) lands on it.
    plain->setPosition(500, 500);
    int heard = 0;
    plain->addEventListener(PinchGesture::TUTOR_ZOOM, [&](Event&) { ++heard; });
    plain->addEventListener(PinchGesture::TUTOR_ZOOM_MIN, [&](Event&) { ++heard; });
    PinchGesture other(plain);
    display.handleInput(Pointer{Pointer::Phase::Down, 0, 610, 510});
    display.handleInput(Pointer{Pointer::Phase::Up, 0, 610, 510});
    display.advanceTime(1.0 / 60);
    EXPECT_EQ(heard, 0);
}

TEST_F(PinchFixture, KeysZoomTowardsThePointer) {
    PinchGesture pinch(view);
    // The hover tells the gesture where the pointer is; the key events carry no position.
    display.handleInput(Pointer{Pointer::Phase::Hover, 0, 300, 200});
    display.advanceTime(1.0 / 60);
    key(false, true);  // shift: in
    EXPECT_NEAR(view->scaleX(), 1.1, 1e-5);
    EXPECT_NEAR(view->x(), 200, 1e-3);  // the pointer, in the holder's space
    EXPECT_NEAR(view->y(), 200, 1e-3);
    // 1.1 * 0.9 = 0.99, so the scale is left alone while tutor_zoom_min is still sent.
    key(true, false);  // ctrl: out, but 1.1 * 0.9 is below the floor; the event still goes
    EXPECT_NEAR(view->scaleX(), 1.1, 1e-5);
    key(false, false);  // neither: no zoom
    EXPECT_EQ(tutor, (std::vector<std::string>{"tutor_zoom", "tutor_zoom_min"}));
}

TEST_F(PinchFixture, AfterDisposeNeitherTouchesNorKeysReachTheGesture) {
    auto pinch = std::make_unique<PinchGesture>(view);
    pinch->dispose();
    // The same kind of input would otherwise double the scale, from 100 to 200 apart, and the
    // shift key would add a tutorial event.
    fingers(Pointer::Phase::Down, {200, 100}, {300, 100});
    fingers(Pointer::Phase::Move, {150, 100}, {350, 100});
    key(false, true);
    EXPECT_FLOAT_EQ(view->scaleX(), 1);
    EXPECT_TRUE(tutor.empty());
    pinch.reset();  // destroying after dispose is fine
}

TEST_F(PinchFixture, KeysFollowTheTargetOntoAndOffTheStage) {
    auto loose = std::make_shared<Sprite>();
    loose->addChild(std::make_shared<Quad>(10, 10));
    PinchGesture pinch(loose);  // not on a stage yet
    int zooms = 0;
    loose->addEventListener(PinchGesture::TUTOR_ZOOM, [&](Event&) { ++zooms; });
    // The target has no stage yet, so the key cannot reach the gesture.
    key(false, true);
    EXPECT_EQ(zooms, 0);
    // Joining the stage after the gesture was made is enough for keys to work, with no further
    // call on the gesture.
    display.stage().addChild(loose);
    key(false, true);
    EXPECT_EQ(zooms, 1);
    // Leaving the stage cuts the keys off again, so the count stays at 1.
    loose->removeFromParent();
    key(false, true);
    EXPECT_EQ(zooms, 1);
}
