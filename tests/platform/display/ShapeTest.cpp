#include <memory>

#include "HeadlessScene.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/PixelMaskContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Shape.h"

using namespace platform::display;
using namespace effectstest;

namespace {

const Pixel BLACK{0, 0, 0, 255};
const Pixel RED{255, 0, 0, 255};

class Shapes : public HeadlessScene {};

TEST_F(Shapes, RectanglesCirclesAndGradientsOnTheNativeOverlay) {
    auto shape = stage.nativeOverlay().addChild(std::make_shared<Shape>());
    Graphics& g = shape->graphics();
    g.beginFill(0xff0000, 0.5f);
    g.drawRect(2, 2, 10, 10);
    g.beginFill(0x00ff00);
    g.drawCircle(40, 12, 8);
    g.beginRadialGradientFill({{0, 0xffffffff}, {1, 0xff000000}}, 20, 44, 10);
    g.drawRect(10, 34, 20, 20);
    g.endFill();
    g.drawRect(50, 50, 10, 10);  // no fill: not drawn
    draw();
    EXPECT_TRUE(near(at(6, 6), {128, 0, 0, 255}));
    EXPECT_TRUE(near(at(40, 12), {0, 255, 0, 255}));
    EXPECT_TRUE(near(at(46, 18), BLACK));  // inside the circle's square, outside the circle
    EXPECT_TRUE(near(at(19, 43), {255, 255, 255, 255}, 30));
    EXPECT_TRUE(near(at(11, 35), BLACK, 3));  // past the radius: the last colour
    EXPECT_TRUE(near(at(55, 55), BLACK));

    EXPECT_EQ(stage.hitTestStage({40, 12}), shape.get());
    EXPECT_NE(stage.hitTestStage({46, 18}), shape.get());
    const Rect bounds = shape->getBounds(shape.get());
    EXPECT_FLOAT_EQ(bounds.x, 2);
    EXPECT_FLOAT_EQ(bounds.width, 46);

    g.clear();
    draw();
    EXPECT_TRUE(near(at(40, 12), BLACK));
}

TEST_F(Shapes, ScaledUpAShapeIsDrawnAgainSharp) {
    auto shape = stage.addChild(std::make_shared<Shape>());
    shape->graphics().beginFill(0xffffff);
    shape->graphics().drawCircle(4, 4, 4);
    draw();
    shape->setScale(7);  // a circle of radius 28 around (28, 28)
    draw();
    EXPECT_TRUE(near(at(28, 28), {255, 255, 255, 255}));
    EXPECT_TRUE(near(at(28, 1), {255, 255, 255, 255}));  // just inside the edge
    EXPECT_TRUE(near(at(4, 4), BLACK));                  // beyond the edge at the diagonal
}

// A tween that starts a shape at scale 0 draws nothing and loses nothing (the leak checker
// watches the drawing's error path).
TEST_F(Shapes, AShapeScaledToNothingDrawsNothing) {
    auto shape = stage.addChild(std::make_shared<Shape>());
    shape->graphics().beginFill(0xffffff);
    shape->graphics().drawRect(0, 0, 20, 20);
    shape->setScale(0);
    draw();
    EXPECT_TRUE(near(at(0, 0), BLACK));
    shape->setScale(1);
    draw();
    EXPECT_TRUE(near(at(10, 10), {255, 255, 255, 255}));
}

TEST_F(Shapes, ACircleMasksThroughTheStencil) {
    auto red = stage.addChild(std::make_shared<Quad>(SIZE, SIZE, 0xff0000));
    auto circle = std::make_shared<Shape>();
    circle->graphics().beginFill(0xffffff);
    circle->graphics().drawCircle(32, 32, 20);
    red->setMask(circle);
    draw();
    EXPECT_TRUE(near(at(32, 32), RED));
    EXPECT_TRUE(near(at(32, 14), RED));
    EXPECT_TRUE(near(at(16, 16), BLACK));  // inside the bounds, outside the circle
    EXPECT_TRUE(near(at(60, 32), BLACK));
}

TEST_F(Shapes, APixelMaskLetsThroughAsMuchAsItIsOpaque) {
    auto holder = stage.addChild(std::make_shared<PixelMaskContainer>());
    holder->setPosition(4, 4);
    holder->addChild(std::make_shared<Quad>(56, 56, 0xff0000));
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0xffffff, 1);
    mask->graphics().drawRect(0, 0, 20, 40);
    mask->graphics().beginFill(0xffffff, 0.5f);
    mask->graphics().drawRect(20, 0, 20, 40);
    mask->setVisible(false);  // drawn as the mask all the same
    holder->setPixelMask(mask);
    draw();
    EXPECT_TRUE(near(at(10, 10), RED));
    EXPECT_TRUE(near(at(34, 10), {128, 0, 0, 255}));
    EXPECT_TRUE(near(at(50, 10), BLACK));  // content outside the mask
    EXPECT_TRUE(near(at(10, 50), BLACK));

    // Moving the mask or the content shows at once.
    mask->setX(20);
    holder->getChildAt(0)->setY(20);
    draw();
    EXPECT_TRUE(near(at(10, 30), BLACK));
    EXPECT_TRUE(near(at(30, 30), RED));
    EXPECT_TRUE(near(at(30, 10), BLACK));

    EXPECT_EQ(holder->hitTest({30, 30}), holder->getChildAt(0).get());
    EXPECT_EQ(holder->hitTest({2, 30}), nullptr);
}

TEST_F(Shapes, APictureCutByAGlowingMaskIntoATransparentBitmap) {
    PixelMaskContainer cutter;
    cutter.addChild(std::make_shared<Quad>(32, 32, 0x0000ff));
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0xffffff);
    mask->graphics().drawCircle(16, 16, 8);
    cutter.setPixelMask(mask);
    BitmapData hard(32, 32);
    hard.draw(painter, cutter, Matrix{});
    auto glow = std::make_shared<GlowFilter>(0x000000, 1, 3, 1);
    glow->setStrength(1.5f);
    mask->setFilter(glow);
    BitmapData soft(32, 32);
    soft.draw(painter, cutter, Matrix{});

    EXPECT_EQ(soft.getPixel32(16, 16), 0xff0000ffu);  // the picture's own colour
    EXPECT_EQ(hard.alphaAt(16, 25), 0);               // a pixel beyond the circle
    EXPECT_GT(soft.alphaAt(16, 25), 30);              // ... which the glow widened
    EXPECT_LT(soft.alphaAt(16, 25), 255);
    EXPECT_EQ(soft.alphaAt(1, 1), 0);
    EXPECT_EQ(soft.getPixel32(16, 25) & 0xffffff, 0x0000ffu);
}

}  // namespace
