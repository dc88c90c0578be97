/*
 * Checks the geometry of the display tree: bounds measured in another object's space, conversion
 * between local and global points, and which object a point hits. Expected values are worked out
 * by hand from position, pivot, scale, rotation and skew. Each test keeps altering the same
 * objects, so a step starts from the state the previous one left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform::display;

namespace {
constexpr float PI = std::numbers::pi_v<float>;

// The tolerance absorbs float rounding from sines and cosines; a quarter turn does not give exact
// zeros.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3);
    EXPECT_NEAR(r.y, y, 1e-3);
    EXPECT_NEAR(r.width, w, 1e-3);
    EXPECT_NEAR(r.height, h, 1e-3);
}
}  // namespace

TEST(Bounds, PivotRotationSkewAndMirroring) {
    auto parent = std::make_shared<Sprite>();
    auto q = parent->addChild(std::make_shared<Quad>(100, 50));

    q->setPosition(10, 20);
    q->setPivotX(50);
    q->setPivotY(25);
    // The pivot lands on the position: 10 - 50 = -40 and 20 - 25 = -5.
    expectRect(q->getBounds(parent.get()), -40, -5, 100, 50);
    q->setRotation(PI / 2);  // about the pivot
    // The quarter turn swaps the sides around the fixed point (10, 20): 10 - 25 = -15 and 20 - 50
    // = -30.
    expectRect(q->getBounds(parent.get()), -15, -30, 50, 100);

    // Back to a plain quad at the origin, so that mirroring is measured alone.
    q->setRotation(0);
    q->setPivotX(0);
    q->setPivotY(0);
    q->setPosition(0, 0);
    q->setScaleX(-1);  // mirrored to the left of its position
    expectRect(q->getBounds(parent.get()), -100, 0, 100, 50);
    EXPECT_NEAR(q->width(), 100, 1e-4);
    // The unscaled width is 100, so 50 needs a scale of size 0.5, and the negative sign is kept.
    q->setWidth(50);  // stays mirrored
    EXPECT_NEAR(q->scaleX(), -0.5, 1e-5);

    q->setScaleX(1);
    q->setSkewX(PI / 4);  // x' = x - y*sin(skewX), y' = y*cos(skewX)
    const float s = std::sin(PI / 4);
    // At 45 degrees the bottom edge, y = 50, moves left by about 35.4 and up to y = 35.4, giving a
    // box about 135.4 wide.
    expectRect(q->getBounds(parent.get()), -50 * s, 0, 100 + 50 * s, 50 * s);
    // In its own space the object's skew does not count.
    expectRect(q->getBounds(q.get()), 0, 0, 100, 50);
}

TEST(Bounds, ContainersUniteChildrenAndSetSizeByScale) {
    auto root = std::make_shared<Sprite>();
    auto box = root->addChild(std::make_shared<Sprite>());
    box->setPosition(5, 5);
    expectRect(box->getBounds(root.get()), 5, 5, 0, 0);  // empty: its origin
    auto a = box->addChild(std::make_shared<Quad>(10, 10));
    auto b = box->addChild(std::make_shared<Quad>(10, 10));
    b->setPosition(30, 20);
    // The children span 0 to 40 across and 0 to 30 down, moved by the box's position.
    expectRect(box->getBounds(root.get()), 5, 5, 40, 30);
    box->setHeight(60);
    EXPECT_NEAR(box->scaleY(), 2, 1e-5);
    expectRect(box->getBounds(root.get()), 5, 5, 40, 60);
    // The bounds of one object in a sibling's space.
    auto sibling = root->addChild(std::make_shared<Quad>(1, 1));
    sibling->setPosition(100, 100);
    // In the root, a covers 5 to 15 across and, with the box's vertical scale of 2, 5 to 25 down;
    // subtracting the sibling's 100 gives -95 on both axes.
    expectRect(a->getBounds(sibling.get()), -95, -95, 10, 20);
}

TEST(Coordinates, LocalAndGlobalRoundTripThroughNestedTransforms) {
    Stage stage(800, 600);
    auto outer = stage.addChild(std::make_shared<Sprite>());
    outer->setPosition(100, 50);
    outer->setRotation(PI / 2);
    outer->setScale(2);
    auto inner = outer->addChild(std::make_shared<Sprite>());
    inner->setPosition(10, 0);
    inner->setScaleX(-1);
    inner->setPivotY(5);

    // (1, 5) in inner: mirrored -> (-1, 0) + (10, 0) = (9, 0) in outer; scaled and
    // turned a quarter -> (0, 18) + (100, 50).
    const Point global = inner->localToGlobal({1, 5});
    EXPECT_NEAR(global.x, 100, 1e-3);
    EXPECT_NEAR(global.y, 68, 1e-3);
    // Going back has to undo the mirroring, pivot, turn and scale of both levels.
    const Point back = inner->globalToLocal(global);
    EXPECT_NEAR(back.x, 1, 1e-3);
    EXPECT_NEAR(back.y, 5, 1e-3);
    EXPECT_EQ(inner->stage(), &stage);
    EXPECT_EQ(inner->base(), &stage);
}

TEST(HitTest, HiddenAndUntouchableObjectsAreNeverHitButTransparentOnesAre) {
    Stage stage(100, 100);
    auto below = stage.addChild(std::make_shared<Quad>(50, 50));
    auto above = stage.addChild(std::make_shared<Quad>(50, 50));
    EXPECT_EQ(stage.hitTest({10, 10}), above.get());  // topmost first

    above->setAlpha(0);
    // Zero alpha alone does not take an object out of hit testing; hiding it does.
    EXPECT_EQ(stage.hitTest({10, 10}), above.get());
    above->setVisible(false);
    EXPECT_EQ(stage.hitTest({10, 10}), below.get());
    above->setVisible(true);
    above->setTouchable(false);
    EXPECT_EQ(stage.hitTest({10, 10}), below.get());

    below->setTouchable(false);
    EXPECT_EQ(stage.hitTest({10, 10}), &stage);  // nothing on it: the stage itself
    EXPECT_EQ(stage.hitTest({60, 60}), &stage);
    EXPECT_EQ(stage.hitTest({150, 10}), nullptr);  // outside the stage
}

TEST(HitTest, UntouchableOrGroupedContainersDecideForTheirChildren) {
    Stage stage(100, 100);
    auto group = stage.addChild(std::make_shared<Sprite>());
    auto leaf = group->addChild(std::make_shared<Quad>(20, 20));
    leaf->setPosition(10, 10);
    EXPECT_EQ(stage.hitTest({15, 15}), leaf.get());
    EXPECT_EQ(stage.hitTest({5, 5}), &stage);  // containers have no area of their own
    // With the touch group on, the same point reports the container instead of the leaf under it.
    group->setTouchGroup(true);
    EXPECT_EQ(stage.hitTest({15, 15}), group.get());
    // The leaf itself is still touchable, but its container shuts it out and the point falls
    // through to the stage.
    group->setTouchable(false);
    EXPECT_EQ(stage.hitTest({15, 15}), &stage);
}

TEST(HitTest, OverlayIsHitBeforeTheStageTree) {
    Stage stage(100, 100);
    auto game = stage.addChild(std::make_shared<Quad>(100, 100));
    auto splash = stage.nativeOverlay().addChild(std::make_shared<Quad>(30, 30));
    // Both quads cover this point. The overlay's wins here, and the game's is found only where the
    // overlay has nothing.
    EXPECT_EQ(stage.hitTestStage({10, 10}), splash.get());
    EXPECT_EQ(stage.hitTestStage({50, 50}), game.get());
    EXPECT_EQ(splash->stage(), &stage);

    // Turning off pointer input affects hits only: the splash stays visible, and turning it on
    // again restores the first result.
    stage.nativeOverlay().setMouseEnabled(false);
    EXPECT_EQ(stage.hitTestStage({10, 10}), game.get())
        << "an overlay without pointer input is passed through";
    EXPECT_TRUE(splash->visible());
    stage.nativeOverlay().setMouseEnabled(true);
    EXPECT_EQ(stage.hitTestStage({10, 10}), splash.get());
}
