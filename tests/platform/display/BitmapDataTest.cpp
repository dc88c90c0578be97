#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "HeadlessScene.h"
#include "RecordingPainter.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

using namespace platform::display;
using namespace effectstest;

namespace {

Pixel argb(uint32_t word) {
    return {static_cast<int>((word >> 16) & 0xff), static_cast<int>((word >> 8) & 0xff),
            static_cast<int>(word & 0xff), static_cast<int>(word >> 24)};
}

::testing::AssertionResult pixelNear(const BitmapData& bitmap, int x, int y, uint32_t expected,
                                     int tolerance = 2) {
    return near(argb(bitmap.getPixel32(x, y)), argb(expected), tolerance);
}

TEST(BitmapData, PixelsKeepStraightColoursThroughPremultipliedStorage) {
    BitmapData bitmap(4, 4, 0xff102030);
    EXPECT_EQ(bitmap.getPixel32(3, 3), 0xff102030u);
    bitmap.setPixel32(1, 1, 0x80ff8000);
    EXPECT_TRUE(pixelNear(bitmap, 1, 1, 0x80ff8000));
    EXPECT_EQ(bitmap.alphaAt(1, 1), 0x80);
    const std::vector<uint8_t> rgba = bitmap.premultipliedRgba(1, 1, 1, 1);
    EXPECT_EQ(rgba, (std::vector<uint8_t>{128, 64, 0, 128}));
    // Outside: transparent to reads, ignored by writes.
    EXPECT_EQ(bitmap.getPixel32(-1, 0), 0u);
    EXPECT_EQ(bitmap.alphaAt(4, 0), 0);
    bitmap.setPixel32(9, 9, 0xffffffff);
    bitmap.fillRect(Rect{2, 0, 2, 4}, 0x00000000);  // fills replace, alpha included
    EXPECT_EQ(bitmap.alphaAt(2, 0), 0);
    EXPECT_EQ(bitmap.alphaAt(1, 0), 255);
    EXPECT_THROW(BitmapData(0, 4), std::invalid_argument);
    EXPECT_THROW(BitmapData(2, 2, std::vector<uint8_t>(3)), std::invalid_argument);
    EXPECT_THROW(bitmap.premultipliedRgba(3, 3, 2, 2), std::invalid_argument);
}

TEST(BitmapData, DrawsABitmapThroughAMatrixWithAlphaAndSmoothing) {
    BitmapData checker(2, 1);
    checker.setPixel32(0, 0, 0xffff0000);
    checker.setPixel32(1, 0, 0xff0000ff);
    BitmapData target(8, 4, 0xff000000);
    target.draw(checker, Matrix{4, 0, 0, 4, 0, 0});  // nearest: hard halves
    EXPECT_EQ(target.getPixel32(3, 2), 0xffff0000u);
    EXPECT_EQ(target.getPixel32(4, 2), 0xff0000ffu);
    BitmapData smooth(8, 4, 0xff000000);
    smooth.draw(checker, Matrix{4, 0, 0, 4, 0, 0}, 0.5f, true);
    // Half alpha over black; between the halves smoothing blends red into blue.
    EXPECT_TRUE(pixelNear(smooth, 0, 2, 0xff800000, 3));
    const uint32_t middle = smooth.getPixel32(4, 2);
    EXPECT_GT((middle >> 16) & 0xff, 10u);
    EXPECT_GT(middle & 0xff, 10u);
    // Drawn into itself, a bitmap reads its old pixels.
    target.draw(target, Matrix{1, 0, 0, 1, 4, 0});
    EXPECT_EQ(target.getPixel32(7, 0), 0xffff0000u);
}

// A matrix that squeezes the source to nothing, or holds no number, draws nothing and
// leaves the target as it was (the leak checker watches the error path too).
TEST(BitmapData, ADegenerateMatrixDrawsNothing) {
    BitmapData source(2, 2, 0xffff0000);
    const float nan = std::nanf("");
    for (const Matrix& m : {Matrix{0, 0, 0, 0, 1, 1}, Matrix{1e-30f, 0, 0, 1e-30f, 0, 0},
                            Matrix{1, 2, 2, 4, 0, 0}, Matrix{nan, 0, 0, 1, 0, 0}}) {
        BitmapData target(4, 4, 0xff000000);
        target.draw(source, m);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(target.getPixel32(x, y), 0xff000000u) << m.a << " at " << x << "," << y;
    }
}

TEST(BitmapData, ShapesGradientsAndErasing) {
    BitmapData bitmap(40, 40, 0xffffffff);
    bitmap.drawCircle(10, 10, 5, 0xff00ff00);
    EXPECT_EQ(bitmap.getPixel32(10, 10), 0xff00ff00u);
    EXPECT_EQ(bitmap.getPixel32(10, 17), 0xffffffffu);
    // A line with round ends, erased: beyond an end within half the thickness it is
    // gone; at the corner where a square end would be, a round one leaves it.
    bitmap.drawLine(20, 30, 30, 30, 6, 0xff000000, BitmapBlend::Erase);
    EXPECT_EQ(bitmap.alphaAt(25, 30), 0);
    EXPECT_EQ(bitmap.alphaAt(31, 30), 0);
    EXPECT_GT(bitmap.alphaAt(32, 27), 200);  // a square end would cover all of it
    EXPECT_EQ(bitmap.alphaAt(25, 34), 255);
    // A brush at half strength takes half the alpha.
    BitmapData brush(4, 4, 0xff000000);
    bitmap.draw(brush, Matrix{1, 0, 0, 1, 0, 30}, 0.5f, false, BitmapBlend::Erase);
    EXPECT_NEAR(bitmap.alphaAt(2, 32), 128, 1);
    EXPECT_TRUE(pixelNear(bitmap, 2, 32, 0x80ffffff, 1));

    BitmapData spot(21, 21, 0xff000000);
    spot.fillRadialGradient(Rect{0, 0, 21, 21}, 10.5f, 10.5f, 10,
                            {{0, 0xffffffff}, {0.5f, 0xffffffff}, {1, 0xff000000}});
    EXPECT_TRUE(pixelNear(spot, 10, 10, 0xffffffff));
    EXPECT_TRUE(pixelNear(spot, 13, 10, 0xffffffff));     // inside the spread
    EXPECT_TRUE(pixelNear(spot, 18, 10, 0xff666666, 3));  // 8 of 10: 0.6 of the way to black
    EXPECT_TRUE(pixelNear(spot, 0, 0, 0xff000000));       // beyond the radius
}

TEST(BitmapData, ChannelsCopyAsStraightValues) {
    // The frost wipe: a stroke erased through the red channel.
    BitmapData mask(20, 10, 0xffffffff);
    mask.setPixel32(0, 0, 0x40ffffff);
    const Rect all{0, 0, 20, 10};
    mask.copyChannel(mask, all, {0, 0}, BitmapChannel::Alpha, BitmapChannel::Red);
    EXPECT_TRUE(pixelNear(mask, 0, 0, 0x4040ffff, 2));
    mask.drawLine(5, 5, 15, 5, 4, 0xff000000);
    mask.copyChannel(mask, all, {0, 0}, BitmapChannel::Red, BitmapChannel::Alpha);
    EXPECT_EQ(mask.alphaAt(10, 5), 0);
    EXPECT_EQ(mask.alphaAt(10, 1), 255);
    EXPECT_NEAR(mask.alphaAt(0, 0), 0x40, 2);

    // A jigsaw cut-out: the picture's colours, the cut mask's alpha, at an offset.
    BitmapData picture(8, 8, 0xff336699);
    BitmapData cutMask(4, 4, 0x00000000);
    cutMask.drawCircle(2, 2, 1.5f, 0xffffffff);
    BitmapData cutout(4, 4);
    cutout.copyPixels(picture, Rect{4, 4, 4, 4}, {0, 0});
    cutout.copyChannel(cutMask, Rect{0, 0, 4, 4}, {0, 0}, BitmapChannel::Alpha, BitmapChannel::Alpha);
    EXPECT_TRUE(pixelNear(cutout, 2, 2, 0xff336699, 1));
    EXPECT_LT(cutout.alphaAt(0, 0), 8);
    // Rectangles reaching outside are cut to both bitmaps.
    cutout.copyChannel(picture, Rect{6, 6, 10, 10}, {2, 2}, BitmapChannel::Blue, BitmapChannel::Red);
    EXPECT_TRUE(pixelNear(cutout, 2, 2, 0xff996699, 1));
}

TEST(BitmapData, ScalesNearestOrSmooth) {
    BitmapData two(2, 2);
    two.setPixel32(0, 0, 0xffff0000);
    two.setPixel32(1, 1, 0xff00ff00);
    const BitmapData big = two.scaled(4, 4, false);
    EXPECT_EQ(big.getPixel32(1, 1), 0xffff0000u);
    EXPECT_EQ(big.getPixel32(2, 2), 0xff00ff00u);
    EXPECT_EQ(big.getPixel32(3, 0), 0u);
    const BitmapData small = BitmapData(4, 4, 0xff0000ff).scaled(1, 1);
    EXPECT_EQ(small.getPixel32(0, 0), 0xff0000ffu);
}

class BitmapDraws : public HeadlessScene {};

TEST_F(BitmapDraws, ADisplayObjectIsReadBackFromTheGpuWithItsFilter) {
    auto holder = std::make_shared<Sprite>();
    auto q = holder->addChild(std::make_shared<Quad>(8, 8, 0xff0000));
    q->setPosition(4, 4);
    BitmapData bitmap(32, 32, 0xff0000ff);
    bitmap.draw(painter, *holder, Matrix{2, 0, 0, 2, 0, 0}, 0.5f);
    EXPECT_TRUE(pixelNear(bitmap, 12, 12, 0xff800080, 2));  // half red over blue
    EXPECT_TRUE(pixelNear(bitmap, 4, 4, 0xff0000ff));
    EXPECT_EQ(painter.renderTarget(), nullptr);

    q->setFilter(std::make_shared<BlurFilter>(4, 4));
    BitmapData blurred(32, 32);
    blurred.draw(painter, *holder, Matrix{2, 0, 0, 2, 0, 0});
    EXPECT_GT(blurred.alphaAt(6, 12), 0);  // the blur reaches past the edge at 8
    EXPECT_LT(blurred.alphaAt(6, 12), 255);
}

TEST_F(BitmapDraws, ATextureTakesAllOrPartOfABitmapInPlace) {
    BitmapData frame(16, 16, 0xffff0000);
    auto texture = Texture::fromBitmapData(frame);
    stage.addChild(std::make_shared<Image>(texture));
    draw();
    EXPECT_TRUE(near(at(12, 12), {255, 0, 0, 255}));
    frame.fillRect(Rect{8, 8, 8, 8}, 0xff00ff00);
    texture->uploadBitmapData(frame, Texture::PixelRect{8, 8, 8, 8});
    draw();
    EXPECT_TRUE(near(at(12, 12), {0, 255, 0, 255}));
    EXPECT_TRUE(near(at(4, 4), {255, 0, 0, 255}));
    frame.fill(0xff0000ff);
    texture->uploadBitmapData(frame);
    draw();
    EXPECT_TRUE(near(at(4, 4), {0, 0, 255, 255}));
    EXPECT_THROW(texture->uploadBitmapData(BitmapData(8, 8)), std::invalid_argument);
    EXPECT_THROW(texture->uploadBitmapData(frame, Texture::PixelRect{10, 10, 8, 8}), std::invalid_argument);
}

TEST(TextureUpload, OnlyTheChangedRectangleGoesToTheGpu) {
    testsupport::RecordingPainter painter;
    BitmapData frame(64, 64);
    auto texture = Texture::fromBitmapData(frame);
    texture->gpuTexture(painter);
    texture->uploadBitmapData(frame, Texture::PixelRect{2, 3, 4, 5});
    texture->uploadBitmapData(frame, Texture::PixelRect{10, 10, 2, 2});
    texture->gpuTexture(painter);
    texture->gpuTexture(painter);
    ASSERT_EQ(painter.updates.size(), 1u);
    EXPECT_EQ(painter.updates[0].x, 2);
    EXPECT_EQ(painter.updates[0].y, 3);
    EXPECT_EQ(painter.updates[0].width, 10);
    EXPECT_EQ(painter.updates[0].height, 9);
}

}  // namespace
