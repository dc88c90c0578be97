/*
 * Draws small scenes without a window and reads pixels back to check what a mask lets through. Red
 * content on a black background makes each sample a plain answer: red is inside the mask, black is
 * outside it. An axis-aligned quad clips to a rectangle, while other shapes go through the
 * stencil, so both paths are covered. Ownership of masks and hit testing are checked on the same
 * objects.
 */
#include <cmath>
#include <memory>

#include "HeadlessScene.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

using namespace platform::display;
using namespace effectstest;

namespace {

const Pixel RED{255, 0, 0, 255};
const Pixel BLACK{0, 0, 0, 255};

class Masks : public HeadlessScene {
protected:
    // Each call puts another square on the stage, so two calls give two separate objects.
    std::shared_ptr<Quad> redSquare() { return stage.addChild(std::make_shared<Quad>(SIZE, SIZE, 0xff0000)); }
};

TEST_F(Masks, AnAxisAlignedQuadClipsToItsRectangle) {
    auto red = redSquare();
    auto mask = std::make_shared<Quad>(20, 10);
    // Covers columns 10 to 29 and rows 30 to 39. The samples sit on the first and last pixels
    // inside and directly past the right, top and bottom edges.
    mask->setPosition(10, 30);
    red->setMask(mask);
    draw();
    EXPECT_TRUE(near(at(10, 30), RED));
    EXPECT_TRUE(near(at(29, 39), RED));
    EXPECT_TRUE(near(at(30, 35), BLACK));
    EXPECT_TRUE(near(at(15, 29), BLACK));
    EXPECT_TRUE(near(at(15, 40), BLACK));
}

TEST_F(Masks, ATurnedQuadMasksThroughTheStencil) {
    auto red = redSquare();
    // Half the diagonal is 20 * 0.7071 = 14.1, around a centre at (32, 32.1). A point is inside
    // when its x and y distances add up to less than that: (32, 20) gives 12.1, (20, 20) gives
    // 24.1.
    auto diamond = std::make_shared<Quad>(20, 20);
    diamond->setPosition(32, 18);
    diamond->setRotation(
        static_cast<float>(M_PI / 4));  // corners at (32,18), (32,46.3), (17.9,32.1), (46.1,32.1)
    red->setMask(diamond);
    draw();
    EXPECT_TRUE(near(at(32, 32), RED));
    EXPECT_TRUE(near(at(32, 20), RED));
    EXPECT_TRUE(near(at(20, 20), BLACK));  // inside the bounding box, outside the diamond
    EXPECT_TRUE(near(at(44, 44), BLACK));
    // Masking must leave no render target bound once the frame is done.
    EXPECT_EQ(painter.renderTarget(), nullptr);
}

TEST_F(Masks, OnlyTheOpaqueTexelsOfAnImageMask) {
    // Left half opaque, right half transparent.
    std::vector<uint8_t> rgba(8 * 8 * 4, 255);
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) rgba[(y * 8 + x) * 4 + 3] = 0;
    auto mask = std::make_shared<Image>(Texture::fromPixels(8, 8, rgba));
    // Eight texels at scale 4 span 32 pixels, so the opaque half covers columns 0 to 15. Column 17
    // lies in the transparent half and column 40 beyond the image.
    mask->setScale(4);
    // Smoothing would blend opaque and transparent texels and blur the edge at column 16.
    mask->setSmoothing(false);
    redSquare()->setMask(mask);
    draw();
    EXPECT_TRUE(near(at(5, 5), RED));
    EXPECT_TRUE(near(at(15, 30), RED));
    EXPECT_TRUE(near(at(17, 5), BLACK));
    EXPECT_TRUE(near(at(40, 5), BLACK));
}

TEST_F(Masks, NestedMasksIntersectAndAreTakenBackOut) {
    auto outer = stage.addChild(std::make_shared<Sprite>());
    auto ring = std::make_shared<Quad>(40, 40);
    // Over 40 pixels this angle moves an edge by 0.004 pixels, too little to change a sample.
    ring->setRotation(0.0001f);  // not axis aligned: the stencil
    outer->setMask(ring);
    auto inner = outer->addChild(std::make_shared<Quad>(SIZE, SIZE, 0xff0000));
    // The outer mask ends at 40 and this one begins at 20, so red remains where both cover: 20 to
    // 39 on each axis.
    auto cut = std::make_shared<Quad>(SIZE, SIZE);
    cut->setPosition(20, 20);
    cut->setRotation(0.0001f);
    inner->setMask(cut);
    // Drawn after both masks were popped: not masked at all.
    auto after = stage.addChild(std::make_shared<Quad>(4, 4, 0x00ff00));
    after->setPosition(60, 60);
    draw();
    EXPECT_TRUE(near(at(30, 30), RED));
    EXPECT_TRUE(near(at(10, 10), BLACK));  // inside the outer mask only
    EXPECT_TRUE(near(at(50, 30), BLACK));  // inside the inner mask only
    EXPECT_TRUE(near(at(61, 61), {0, 255, 0, 255}));
}

TEST_F(Masks, AMaskInTheDisplayListIsDrawnOnlyAsAMaskAndEvenWhenHidden) {
    auto holder = stage.addChild(std::make_shared<Sprite>());
    // Shifts the red quad to columns 8 to 47. The mask is not in this holder and still covers
    // columns 20 to 29 of the stage, so an offset wrongly applied to it would show in the samples.
    holder->setPosition(8, 0);
    auto red = holder->addChild(std::make_shared<Quad>(40, 40, 0xff0000));
    auto mask = stage.addChild(std::make_shared<Quad>(10, 10, 0x00ff00));
    mask->setPosition(20, 20);  // stage space: the list places it
    mask->setVisible(false);
    red->setMask(mask);
    draw();
    EXPECT_TRUE(near(at(25, 25), RED));  // not green: the mask itself is not shown
    EXPECT_TRUE(near(at(15, 25), BLACK));
    EXPECT_TRUE(near(at(31, 25), BLACK));
    EXPECT_TRUE(mask->isMask());
    EXPECT_EQ(mask->maskee(), red.get());

    // Touches: only inside the mask, and never on the mask.
    EXPECT_EQ(stage.hitTest({25, 25}), red.get());
    // The point lies on the red quad but outside its mask, so the touch falls through to the
    // stage. Once the mask is taken off, the same point hits the quad.
    EXPECT_EQ(stage.hitTest({12, 12}), &stage);
    red->setMask(nullptr);
    EXPECT_FALSE(mask->isMask());
    EXPECT_EQ(stage.hitTest({12, 12}), red.get());
}

TEST_F(Masks, GivingAMaskToASecondObjectTakesItFromTheFirst) {
    auto a = redSquare();
    auto b = redSquare();
    auto mask = std::make_shared<Quad>(4, 4);
    a->setMask(mask);
    // A mask serves one object at a time, and both ends of the old link must change: a loses its
    // mask and the mask names b.
    b->setMask(mask);
    EXPECT_EQ(a->mask(), nullptr);
    EXPECT_EQ(mask->maskee(), b.get());
    EXPECT_THROW(a->setMask(a), std::invalid_argument);
}

}  // namespace
