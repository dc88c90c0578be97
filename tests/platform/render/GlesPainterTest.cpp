/*
 * Draws quads through a Painter on a 64x64 offscreen surface and compares the pixels read back, or
 * the number of draw calls, with values worked out by hand. The painter gathers quads of equal
 * state into a batch and sends it out when the state changes, when it is full or when the frame
 * ends. Many tests read a pixel in the middle of a frame, so reading has to send out the waiting
 * quads too. Draw calls are counted from beginFrame, and the tests that check the count do so
 * after endFrame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PixelCheck.h"
#include "platform/core/Error.h"
#include "platform/render/HeadlessSurface.h"

using namespace rendertest;
using platform::core::Error;
using platform::render::HeadlessSurface;

namespace {

constexpr int SIZE = 64;
constexpr uint32_t BACKGROUND = 0x204060;
// The channels of BACKGROUND split out, with full alpha; the two must be changed together.
const Pixel BACKGROUND_PIXEL{0x20, 0x40, 0x60, 255};
// Colours are premultiplied: red, green and blue are already scaled by alpha, so half-transparent
// green is {0, 0.5, 0, 0.5}.
const Rgba RED{1, 0, 0, 1};
const Rgba GREEN{0, 1, 0, 1};
const Rgba BLUE{0, 0, 1, 1};
const Rgba WHITE{1, 1, 1, 1};

// Builds tightly packed RGBA rows, 4 bytes a pixel. The channels of a Pixel are wider than a byte
// and are narrowed here, so they must lie in 0 to 255.
std::vector<uint8_t> solidPixels(int width, int height, Pixel color) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), color.begin(), color.end());
    return pixels;
}

// No surfaceless EGL here is a failure of the test, never a skip: the machines have it.
class GlesPainterTest : public ::testing::Test {
protected:
    // Tests start inside an open frame already cleared to the background, so they can draw at
    // once.
    void SetUp() override { painter.beginFrame(SIZE, SIZE, BACKGROUND); }

    // Declared before `painter`, which is a reference taken from it.
    HeadlessSurface surface{SIZE, SIZE};
    Painter& painter = surface.painter();
};

TEST_F(GlesPainterTest, SolidQuadsLandWhereTheyAreDrawnTopLeftFirst) {
    painter.drawQuad(quad({0, 0, 8, 4}, RED));
    painter.drawQuad(quad({40, 50, 10, 10}, GREEN));
    painter.endFrame();
    EXPECT_TRUE(near(pixelAt(painter, 0, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(painter, 7, 3), {255, 0, 0, 255}));
    // A quad 8 wide and 4 high from the corner covers x 0 to 7 and y 0 to 3. This probe and the
    // next lie one pixel past its right and lower edges.
    EXPECT_TRUE(near(pixelAt(painter, 8, 3), BACKGROUND_PIXEL));
    EXPECT_TRUE(near(pixelAt(painter, 7, 4), BACKGROUND_PIXEL));
    EXPECT_TRUE(near(pixelAt(painter, 45, 55), {0, 255, 0, 255}));
    EXPECT_TRUE(near(pixelAt(painter, 63, 63), BACKGROUND_PIXEL));
}

// glReadPixels itself hands out the lowest row first, so the rows have to be turned over somewhere
// on the way.
TEST_F(GlesPainterTest, ReadPixelsGivesRowsTopFirst) {
    painter.drawQuad(quad({0, 0, 2, 1}, RED));
    painter.drawQuad(quad({0, 1, 2, 1}, BLUE));
    const auto bytes = painter.readPixels(0, 0, 2, 2);
    ASSERT_EQ(bytes.size(), 16u);
    // A row is 2 pixels of 4 bytes, so byte 8 is the first pixel of the second row.
    EXPECT_TRUE(near({bytes[0], bytes[1], bytes[2], bytes[3]}, {255, 0, 0, 255}));
    EXPECT_TRUE(near({bytes[8], bytes[9], bytes[10], bytes[11]}, {0, 0, 255, 255}));
}

TEST_F(GlesPainterTest, PerVertexColoursAreInterpolated) {
    QuadDraw q = quad({0, 0, 10, 10}, RED);
    // Corners 1 and 3 are the right-hand ones, so the colour runs from red on the left to blue on
    // the right.
    for (int corner : {1, 3}) q.vertices[corner].r = 0, q.vertices[corner].b = 1;
    painter.drawQuad(q);
    // Colours are taken at pixel centres: pixel 0 is at 0.5 of 10, which leaves 95% red (242) and
    // 5% blue (13). Pixel 9 is the mirror image.
    const Pixel left = pixelAt(painter, 0, 5);
    const Pixel right = pixelAt(painter, 9, 5);
    EXPECT_TRUE(near(left, {242, 0, 13, 255}, 3));
    EXPECT_TRUE(near(right, {13, 0, 242, 255}, 3));
}

TEST_F(GlesPainterTest, TexturesAreSampledTopRowFirst) {
    // 2x2: red, green / blue, white; drawn 20x20 without smoothing, each texel a 10x10 block.
    std::vector<uint8_t> texels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    auto texture = painter.createTexture(2, 2, texels.data());
    painter.drawQuad(quad({10, 10, 20, 20}, WHITE, texture.get(), BlendMode::Normal, false));
    // The quad starts at 10 and the texels meet at 20, so 12 and 27 fall well inside different
    // blocks both across and down.
    EXPECT_TRUE(near(pixelAt(painter, 12, 12), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(painter, 27, 12), {0, 255, 0, 255}));
    EXPECT_TRUE(near(pixelAt(painter, 12, 27), {0, 0, 255, 255}));
    EXPECT_TRUE(near(pixelAt(painter, 27, 27), {255, 255, 255, 255}));
}

TEST_F(GlesPainterTest, PremultipliedTexelsAndVertexColourBlendOverTheBackground) {
    // A half-transparent red texel, and an opaque white texel tinted by a half-transparent green vertex
    // colour.
    std::vector<uint8_t> texels = {128, 0, 0, 128, 255, 255, 255, 255};
    auto texture = painter.createTexture(2, 1, texels.data());
    // A second beginFrame replaces the fixture's background with plain blue, which makes the
    // blended values easy to work out.
    painter.beginFrame(SIZE, SIZE, 0x0000ff);
    painter.drawQuad(quad({0, 0, 20, 10}, WHITE, texture.get(), BlendMode::Normal, false));
    painter.drawQuad(quad({0, 20, 20, 10}, {0, 0.5f, 0, 0.5f}, texture.get(), BlendMode::Normal, false));
    // Premultiplied red is added as it stands, and the blue below keeps 1 - 128/255 of its 255,
    // which is 127.
    EXPECT_TRUE(near(pixelAt(painter, 5, 5), {128, 0, 127, 255}));
    EXPECT_TRUE(near(pixelAt(painter, 15, 5), {255, 255, 255, 255}));
    // x 15 is in the white texel, so the vertex colour comes through whole: green 0.5 gives 128,
    // and half of the blue stays.
    EXPECT_TRUE(near(pixelAt(painter, 15, 25), {0, 128, 128, 255}));
}

TEST_F(GlesPainterTest, SmoothingFiltersBetweenTexelsAndItsAbsenceDoesNot) {
    std::vector<uint8_t> texels = {0, 0, 0, 255, 255, 255, 255, 255};
    auto texture = painter.createTexture(2, 1, texels.data());
    painter.drawQuad(quad({0, 0, 4, 1}, WHITE, texture.get(), BlendMode::Normal, false));
    painter.drawQuad(quad({0, 1, 4, 1}, WHITE, texture.get(), BlendMode::Normal, true));
    // Pixel 1's centre sits a quarter of the way from texel 0 to texel 1.
    EXPECT_TRUE(near(pixelAt(painter, 1, 0), {0, 0, 0, 255}));
    // A quarter of 255 is 64. Pixel 2 sits three quarters of the way, which gives 191.
    EXPECT_TRUE(near(pixelAt(painter, 1, 1), {64, 64, 64, 255}));
    EXPECT_TRUE(near(pixelAt(painter, 2, 1), {191, 191, 191, 255}));
}

TEST_F(GlesPainterTest, EachBlendModeCompositesAsItShould) {
    // Over a half-transparent target, so that modes that read the target's alpha show it.
    const Rgba below{0.4f, 0.2f, 0.6f, 0.8f};
    // Both colours are premultiplied, so no colour channel may be larger than its alpha.
    const Rgba source{0.3f, 0.45f, 0.15f, 0.6f};
    struct Case {
        BlendMode mode;
        const char* name;
        Rgba expected;  // premultiplied
    };
    // Red worked through, with source 0.3 at alpha 0.6 and target 0.4 at alpha 0.8. Normal: 0.3 +
    // 0.4 x 0.4 = 0.46. Multiply: 0.3 x 0.4 + 0.4 x 0.4 = 0.28. Screen: 0.7 - 0.12 = 0.58. Erase:
    // 0.4 x 0.4 = 0.16. Below: 0.4 + 0.3 x 0.2 = 0.46. Mask: 0.4 x 0.6 = 0.24.
    const Case cases[] = {
        {BlendMode::Normal, "normal", {0.46f, 0.53f, 0.39f, 0.92f}},  // source over target
        {BlendMode::None, "none", {0.3f, 0.45f, 0.15f, 0.6f}},        // source replaces target
        {BlendMode::Add, "add", {0.7f, 0.65f, 0.75f, 1.0f}},          // sum, saturated
        {BlendMode::Multiply,
         "multiply",
         {0.28f, 0.17f, 0.33f, 0.8f}},                                // product, plus target past the source
        {BlendMode::Screen, "screen", {0.58f, 0.56f, 0.66f, 0.92f}},  // 1 - (1 - s)(1 - t)
        {BlendMode::Erase, "erase", {0.16f, 0.08f, 0.24f, 0.32f}},    // target less the source's alpha
        {BlendMode::Below, "below", {0.46f, 0.29f, 0.63f, 0.92f}},    // target over source
        {BlendMode::Mask, "mask", {0.24f, 0.12f, 0.36f, 0.48f}},      // target kept by the source's alpha
    };
    auto target = painter.createRenderTarget(8, 8);
    for (const Case& c : cases) {
        // Clearing for each case keeps the last mode's result out of this one, and over a
        // transparent target `below` is stored just as it is given.
        painter.setRenderTarget(target.get(), true);
        painter.drawQuad(quad({0, 0, 8, 8}, below));
        painter.drawQuad(quad({0, 0, 8, 8}, source, nullptr, c.mode));
        const Pixel expected{static_cast<int>(std::lround(c.expected[0] * 255)),
                             static_cast<int>(std::lround(c.expected[1] * 255)),
                             static_cast<int>(std::lround(c.expected[2] * 255)),
                             static_cast<int>(std::lround(c.expected[3] * 255))};
        // The expected values are premultiplied, so the pixel read back is brought to the same
        // form before the two are compared.
        EXPECT_TRUE(near(premultiplied(pixelAt(painter, 4, 4)), expected)) << c.name;
    }
}

TEST_F(GlesPainterTest, MultiplyOverAnOpaqueTargetIsTheProduct) {
    painter.drawQuad(quad({0, 0, 8, 8}, {0.5f, 1.0f, 0.25f, 1.0f}));
    painter.drawQuad(quad({0, 0, 8, 8}, {0.5f, 0.5f, 1.0f, 1.0f}, nullptr, BlendMode::Multiply));
    // 0.5 x 0.5 and 0.25 x 1 both come to 64 of 255, and 1 x 0.5 to 128.
    EXPECT_TRUE(near(pixelAt(painter, 4, 4), {64, 128, 64, 255}));
}

TEST_F(GlesPainterTest, NestedClipsIntersectAndPopRestoresTheOuterOne) {
    painter.pushClipRect({10, 10, 30, 30});
    painter.drawQuad(quad({0, 0, SIZE, SIZE}, BLUE));
    // The outer clip covers 10 to 39 and this one asks for 30 to 59, so together they leave 30 to
    // 39 both ways.
    painter.pushClipRect({30, 30, 30, 30});
    painter.drawQuad(quad({0, 0, SIZE, SIZE}, RED));
    painter.popClipRect();
    painter.drawQuad(quad({0, 12, SIZE, 2}, GREEN));  // under the outer clip again
    painter.popClipRect();
    painter.drawQuad(quad({0, 60, SIZE, 4}, GREEN));
    painter.endFrame();
    struct Probe {
        int x, y;
        Pixel expected;
    };
    // (40, 35) lies inside the inner rectangle but past the outer one: it would be red if the
    // inner clip replaced the outer instead of meeting it.
    const Probe probes[] = {
        {30, 30, {255, 0, 0, 255}}, {39, 39, {255, 0, 0, 255}},  // inside both
        {29, 35, {0, 0, 255, 255}}, {35, 29, {0, 0, 255, 255}},  // inside the outer clip only
        {10, 10, {0, 0, 255, 255}}, {40, 35, BACKGROUND_PIXEL},  // the outer clip's edges
        {9, 20, BACKGROUND_PIXEL},  {20, 12, {0, 255, 0, 255}},  // outside both; after the inner pop
        {45, 12, BACKGROUND_PIXEL}, {5, 62, {0, 255, 0, 255}},   // after the inner pop; after the last
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(near(pixelAt(painter, p.x, p.y), p.expected)) << p.x << "," << p.y;
}

TEST_F(GlesPainterTest, RenderTargetIsDrawnIntoThenOntoTheScreenUpright) {
    auto target = painter.createRenderTarget(16, 16);
    EXPECT_TRUE(target->isRenderTarget());
    painter.setRenderTarget(target.get(), true);
    painter.drawQuad(quad({0, 0, 16, 8}, RED));  // the top half
    EXPECT_TRUE(near(pixelAt(painter, 4, 2), {255, 0, 0, 255}));
    // The clear leaves transparent black here, not the frame's background colour.
    EXPECT_TRUE(near(pixelAt(painter, 4, 12), {0, 0, 0, 0}));
    painter.setRenderTarget(nullptr, false);
    painter.drawQuad(quad({20, 20, 16, 16}, WHITE, target.get()));
    painter.endFrame();
    // The target is drawn at (20, 20), so this is its row 2, in the red half, and y 32 is its row
    // 12, where the background shows through. Upside down, the two would change places.
    EXPECT_TRUE(near(pixelAt(painter, 24, 22), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(painter, 24, 32), BACKGROUND_PIXEL));
    EXPECT_TRUE(near(pixelAt(painter, 10, 10), BACKGROUND_PIXEL));
}

TEST_F(GlesPainterTest, EachTargetKeepsItsOwnClips) {
    auto target = painter.createRenderTarget(16, 16);
    painter.pushClipRect({0, 0, 10, 10});
    painter.setRenderTarget(target.get(), true);
    painter.drawQuad(quad({0, 0, 16, 16}, GREEN));  // the screen's clip must not cut this
    EXPECT_TRUE(near(pixelAt(painter, 12, 12), {0, 255, 0, 255}));
    // Pushed while the target is bound, so it belongs to the target and must not touch the blue
    // quad drawn on the screen next.
    painter.pushClipRect({0, 0, 4, 4});
    painter.setRenderTarget(nullptr, false);
    painter.drawQuad(quad({0, 0, SIZE, SIZE}, BLUE));  // the screen's clip is in force again
    EXPECT_TRUE(near(pixelAt(painter, 5, 5), {0, 0, 255, 255}));
    EXPECT_TRUE(near(pixelAt(painter, 20, 20), BACKGROUND_PIXEL));
    // Bound without a clear, so the green from before is still there to show where the red was
    // kept out.
    painter.setRenderTarget(target.get(), false);
    painter.drawQuad(quad({0, 0, 16, 16}, RED));  // and the target's own clip is still there
    EXPECT_TRUE(near(pixelAt(painter, 2, 2), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(painter, 12, 12), {0, 255, 0, 255}));
}

TEST_F(GlesPainterTest, EachTargetKeepsItsOwnMasksAndPopTakesTheAreaBackOut) {
    auto target = painter.createRenderTarget(16, 16);
    auto leftHalf = [&] { painter.drawQuad(quad({0, 0, 8, SIZE}, WHITE)); };
    // The quads drawn by the callback mark the area that later draws may touch, here x 0 to 7 over
    // the full height.
    painter.pushMask(leftHalf);
    painter.setRenderTarget(target.get(), true);
    painter.drawQuad(quad({0, 0, 16, 16}, GREEN));  // the screen's mask must not cut this
    EXPECT_TRUE(near(pixelAt(painter, 12, 12), {0, 255, 0, 255}));
    painter.setRenderTarget(nullptr, false);
    painter.drawQuad(quad({0, 0, SIZE, SIZE}, RED));
    EXPECT_TRUE(near(pixelAt(painter, 4, 30), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(painter, 20, 30), BACKGROUND_PIXEL));
    painter.popMask();
    // This quad lies wholly outside the old mask, so it can only show once that area has been
    // taken back out.
    painter.drawQuad(quad({16, 0, 8, 8}, BLUE));  // no mask any more
    EXPECT_TRUE(near(pixelAt(painter, 20, 4), {0, 0, 255, 255}));
}

TEST_F(GlesPainterTest, ClearingARenderTargetMakesItTransparentEvenUnderAClip) {
    auto target = painter.createRenderTarget(8, 8);
    // Bound without a clear on purpose: the transparency read next has to come from creating the
    // target.
    painter.setRenderTarget(target.get(), false);
    EXPECT_TRUE(near(pixelAt(painter, 3, 3), {0, 0, 0, 0}));  // new targets start transparent
    painter.drawQuad(quad({0, 0, 8, 8}, RED));
    // In OpenGL ES a clear obeys the scissor box, so with this clip left in force as one, the red
    // at (6, 6) would survive the clear.
    painter.pushClipRect({0, 0, 2, 2});
    painter.setRenderTarget(target.get(), true);
    EXPECT_TRUE(near(pixelAt(painter, 6, 6), {0, 0, 0, 0}));
}

TEST_F(GlesPainterTest, QuadsOfOneStateGoOutInOneDrawCall) {
    std::vector<uint8_t> texels = solidPixels(1, 1, {255, 255, 255, 255});
    auto texture = painter.createTexture(1, 1, texels.data());
    for (int i = 0; i < 500; ++i) {
        // 500 quads fill rows 0 to 6 and part of row 7. Different positions do not break a batch,
        // as they are not state.
        const int column = i % SIZE, row = i / SIZE;
        painter.drawQuad(quad({float(column), float(row), 1, 1}, WHITE, texture.get()));
    }
    painter.endFrame();
    EXPECT_EQ(painter.drawCallCount(), 1);

    // Solid quads have no texture to filter: smoothing does not split them.
    painter.beginFrame(SIZE, SIZE, BACKGROUND);
    // The count starts again with each frame.
    EXPECT_EQ(painter.drawCallCount(), 0);
    for (int i = 0; i < 10; ++i) {
        QuadDraw q = quad({0, 0, 1, 1}, RED);
        // Flips on every quad, so a batch split by smoothing would give ten draw calls instead of
        // one.
        q.smoothing = i % 2 == 0;
        painter.drawQuad(q);
    }
    painter.endFrame();
    EXPECT_EQ(painter.drawCallCount(), 1);
}

TEST_F(GlesPainterTest, EveryStateChangeStartsANewDrawCall) {
    std::vector<uint8_t> texels = solidPixels(1, 1, {255, 255, 255, 255});
    auto first = painter.createTexture(1, 1, texels.data());
    // Its pixels equal those of `first`: it is the texture object, not its content, that decides
    // whether a batch can go on.
    auto second = painter.createTexture(1, 1, texels.data());
    struct Case {
        const char* name;
        std::vector<QuadDraw> quads;
        int drawCalls;
    };
    const Rect r{0, 0, 1, 1};
    // Going A, B, A costs three calls because quads are not reordered to join the two A's; with
    // overlapping quads the order decides what is seen.
    const Case cases[] = {
        {"alternating textures",
         {quad(r, WHITE, first.get()), quad(r, WHITE, second.get()), quad(r, WHITE, first.get())},
         3},
        {"alternating blend modes",
         {quad(r, WHITE, first.get()), quad(r, WHITE, first.get(), BlendMode::Add),
          quad(r, WHITE, first.get())},
         3},
        {"alternating smoothing",
         {quad(r, WHITE, first.get(), BlendMode::Normal, true),
          quad(r, WHITE, first.get(), BlendMode::Normal, false)},
         2},
        {"textured then solid then textured",
         {quad(r, WHITE, first.get()), quad(r, RED), quad(r, WHITE, first.get())},
         3},
        {"runs of one state",
         {quad(r, RED), quad(r, RED), quad(r, WHITE, first.get()), quad(r, WHITE, first.get())},
         2},
    };
    for (const Case& c : cases) {
        painter.beginFrame(SIZE, SIZE, BACKGROUND);
        for (const QuadDraw& q : c.quads) painter.drawQuad(q);
        painter.endFrame();
        EXPECT_EQ(painter.drawCallCount(), c.drawCalls) << c.name;
    }
}

TEST_F(GlesPainterTest, AClipChangeFlushesTheBatch) {
    painter.drawQuad(quad({0, 0, 4, 4}, RED));
    // The red quad is still waiting here and has to go out before the clip takes effect, or it
    // would be cut to 2x2 with the rest.
    painter.pushClipRect({0, 0, 2, 2});
    painter.drawQuad(quad({0, 0, 4, 4}, BLUE));
    painter.popClipRect();
    painter.endFrame();
    EXPECT_EQ(painter.drawCallCount(), 2);
    EXPECT_TRUE(near(pixelAt(painter, 3, 3), {255, 0, 0, 255}));  // the first quad was not clipped afterwards
    EXPECT_TRUE(near(pixelAt(painter, 1, 1), {0, 0, 255, 255}));
}

TEST_F(GlesPainterTest, AFullBatchIsSplitAndEveryQuadStillDrawn) {
    // One quad past what a draw call holds; the last one is the only one that is green.
    for (int i = 0; i < 16384; ++i) painter.drawQuad(quad({0, 0, 1, 1}, RED));
    // The 16384 before it fill one call exactly, so this quad is alone in the second. All lie on
    // the same pixel, which stays red if the last quad is lost or goes out too early.
    painter.drawQuad(quad({0, 0, 1, 1}, GREEN));
    painter.endFrame();
    EXPECT_EQ(painter.drawCallCount(), 2);
    EXPECT_TRUE(near(pixelAt(painter, 0, 0), {0, 255, 0, 255}));
}

TEST_F(GlesPainterTest, ATextureLetGoBeforeTheFlushIsStillDrawn) {
    std::vector<uint8_t> texels = solidPixels(1, 1, {255, 0, 0, 255});
    auto texture = painter.createTexture(1, 1, texels.data());
    painter.drawQuad(quad({0, 0, 8, 8}, WHITE, texture.get()));
    // The quad is still in the batch and the test gives up the only handle it has, so the
    // texture's pixels must last until they are drawn.
    texture.reset();
    painter.endFrame();
    EXPECT_TRUE(near(pixelAt(painter, 4, 4), {255, 0, 0, 255}));
}

TEST_F(GlesPainterTest, ARenderTargetLetGoWhileBoundSendsDrawsBackToTheScreen) {
    auto target = painter.createRenderTarget(8, 8);
    painter.setRenderTarget(target.get(), true);
    // The painter still has this target bound, so the binding must end with the target, and the
    // next draw lands on the screen.
    target.reset();
    painter.drawQuad(quad({0, 0, 4, 4}, GREEN));
    painter.endFrame();
    EXPECT_TRUE(near(pixelAt(painter, 2, 2), {0, 255, 0, 255}));
}

TEST_F(GlesPainterTest, UpdatingATextureKeepsEarlierDrawsOfIt) {
    std::vector<uint8_t> red = solidPixels(1, 1, {255, 0, 0, 255});
    std::vector<uint8_t> green = solidPixels(1, 1, {0, 255, 0, 255});
    auto texture = painter.createTexture(1, 1, red.data());
    painter.drawQuad(quad({0, 0, 8, 8}, WHITE, texture.get()));
    // The first quad is still waiting when the texture changes. It has to be drawn with the old
    // red before the new pixel goes in.
    painter.updateTexture(*texture, 0, 0, 1, 1, green.data());
    painter.drawQuad(quad({8, 0, 8, 8}, WHITE, texture.get()));
    painter.endFrame();
    EXPECT_TRUE(near(pixelAt(painter, 4, 4), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(painter, 12, 4), {0, 255, 0, 255}));
}

TEST_F(GlesPainterTest, UpdateTextureReplacesOnlyItsRectangle) {
    std::vector<uint8_t> texels = solidPixels(4, 4, {255, 0, 0, 255});
    std::vector<uint8_t> patch = solidPixels(2, 1, {0, 0, 255, 255});
    auto texture = painter.createTexture(4, 4, texels.data());
    // The patch covers x 2 to 3 in row 3. The probes check one texel inside it, one to its left
    // and one above.
    painter.updateTexture(*texture, 2, 3, 2, 1, patch.data());
    painter.drawQuad(quad({0, 0, 4, 4}, WHITE, texture.get(), BlendMode::Normal, false));
    EXPECT_TRUE(near(pixelAt(painter, 3, 3), {0, 0, 255, 255}));
    EXPECT_TRUE(near(pixelAt(painter, 1, 3), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(painter, 3, 2), {255, 0, 0, 255}));
}

TEST_F(GlesPainterTest, AMipmappedTextureDrawnSmallShowsItsAverageAndFollowsUpdates) {
    // Black with a white 4x4 block at its centre: one pixel of it sampled plainly hits
    // the block, sampled through the mipmaps it is the picture's near-black average.
    constexpr int SIDE = 64;
    std::vector<uint8_t> texels = solidPixels(SIDE, SIDE, {0, 0, 0, 255});
    // The block is 16 texels of 4096, so the average of the whole picture is 16 x 255 / 4096,
    // about 1.
    for (int y = 30; y < 34; ++y)
        for (int x = 30; x < 34; ++x)
            for (int c = 0; c < 3; ++c) texels[(size_t(y) * SIDE + x) * 4 + c] = 255;
    auto plain = painter.createTexture(SIDE, SIDE, texels.data());
    auto mipmapped = painter.createTexture(SIDE, SIDE, texels.data(), true);
    EXPECT_EQ(plain->mipLevels(), 1);
    // The sides halve from 64 through 32, 16, 8, 4 and 2 to 1, which makes 7 levels.
    EXPECT_EQ(mipmapped->mipLevels(), 7);
    painter.drawQuad(quad({0, 0, 1, 1}, WHITE, plain.get()));
    painter.drawQuad(quad({1, 0, 1, 1}, WHITE, mipmapped.get()));
    // Full size, the mipmapped texture shows its own texels.
    painter.drawQuad(quad({0, 1, SIDE, SIDE - 1}, WHITE, mipmapped.get(), BlendMode::Normal, false));
    // The centre of a one-pixel quad falls in the middle of the texture, inside the white block.
    EXPECT_TRUE(near(pixelAt(painter, 0, 0), {255, 255, 255, 255}));
    EXPECT_TRUE(near(pixelAt(painter, 1, 0), {1, 1, 1, 255}, 3));
    // The large quad starts at row 1 to leave the two single pixels in row 0 alone. It is one row
    // short of full size, but (31, 31) still falls on texel (31, 30), inside the block.
    EXPECT_TRUE(near(pixelAt(painter, 31, 31), {255, 255, 255, 255}));
    EXPECT_TRUE(near(pixelAt(painter, 10, 10), {0, 0, 0, 255}));

    const std::vector<uint8_t> white = solidPixels(SIDE, SIDE, {255, 255, 255, 255});
    // Writing the full-size level alone is not enough: the one-pixel quad is drawn from the small
    // levels, which have to be made again or it would stay near black.
    painter.updateTexture(*mipmapped, 0, 0, SIDE, SIDE, white.data());
    painter.drawQuad(quad({1, 0, 1, 1}, WHITE, mipmapped.get()));
    EXPECT_TRUE(near(pixelAt(painter, 1, 0), {255, 255, 255, 255}));
}

TEST_F(GlesPainterTest, TexturesOf4096SquareWork) {
    ASSERT_GE(painter.maxTextureSize(), 4096);
    constexpr int SIDE = 4096;
    // About 67 million bytes, all zero, so every texel but the two set below is transparent.
    std::vector<uint8_t> texels(size_t(SIDE) * SIDE * 4, 0);
    auto set = [&](int x, int y, Pixel p) {
        for (int c = 0; c < 4; ++c) texels[(size_t(y) * SIDE + x) * 4 + c] = static_cast<uint8_t>(p[c]);
    };
    set(0, 0, {255, 0, 0, 255});
    set(SIDE - 1, SIDE - 1, {0, 0, 255, 255});
    auto texture = painter.createTexture(SIDE, SIDE, texels.data());
    // One screen pixel per texel near each corner.
    QuadDraw q = quad({0, 0, SIDE, SIDE}, WHITE, texture.get(), BlendMode::Normal, false);
    painter.drawQuad(q);
    // Red in pixel 0 only, with the background showing in pixel 1, means that texels are neither
    // stretched nor blended with their neighbours.
    EXPECT_TRUE(near(pixelAt(painter, 0, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(painter, 1, 0), BACKGROUND_PIXEL));
    painter.beginFrame(SIZE, SIZE, BACKGROUND);
    // The quad starts at 64 - 4096 = -4032, which brings the last texel, 4095, to the last screen
    // pixel, 63.
    painter.drawQuad(quad({float(SIZE - SIDE), float(SIZE - SIDE), SIDE, SIDE}, WHITE, texture.get(),
                          BlendMode::Normal, false));
    EXPECT_TRUE(near(pixelAt(painter, SIZE - 1, SIZE - 1), {0, 0, 255, 255}));
}

TEST_F(GlesPainterTest, ATextureMadeWithoutPixelsIsTransparent) {
    // OpenGL ES leaves the content of a texture undefined when it is allocated without pixels, so
    // transparency here has to be provided for.
    auto texture = painter.createTexture(4, 4, nullptr);
    painter.drawQuad(quad({0, 0, 4, 4}, WHITE, texture.get()));
    EXPECT_TRUE(near(pixelAt(painter, 2, 2), BACKGROUND_PIXEL));
}

// A texture from outside the painter. It says it is a render target so that setRenderTarget has
// nothing but its origin to object to.
class ForeignTexture : public GpuTexture {
public:
    int width() const override { return 1; }
    int height() const override { return 1; }
    bool isRenderTarget() const override { return true; }
};

TEST_F(GlesPainterTest, MisuseIsAClearError) {
    std::vector<uint8_t> texels = solidPixels(2, 2, {255, 255, 255, 255});
    auto texture = painter.createTexture(2, 2, texels.data());
    ForeignTexture foreign;
    // Asked of the painter at run time, since the limit depends on the driver; one more is the
    // smallest size that must fail.
    const int tooBig = painter.maxTextureSize() + 1;
    struct Case {
        std::string message;
        std::function<void()> call;
    };
    // The rectangles miss by little: 1 + 2 passes a width of 2, and 60 + 8 passes 64. The cases
    // share one painter, so each error must leave it fit for the next, even the one thrown from
    // inside a mask callback.
    const Case cases[] = {
        {"createTexture: a texture of 0x4 is not possible",
         [&] { painter.createTexture(0, 4, texels.data()); }},
        {"createRenderTarget: a texture of " + std::to_string(tooBig) + "x1 is not possible",
         [&] { painter.createRenderTarget(tooBig, 1); }},
        {"updateTexture: the rectangle (1, 1, 2x1) is not inside the 2x2 texture",
         [&] { painter.updateTexture(*texture, 1, 1, 2, 1, texels.data()); }},
        {"setRenderTarget: the texture is not a render target",
         [&] { painter.setRenderTarget(texture.get(), true); }},
        {"setRenderTarget: the texture was not made by this painter",
         [&] { painter.setRenderTarget(&foreign, true); }},
        {"drawQuad: the texture was not made by this painter",
         [&] {
             // Both drawing and binding have to notice a foreign texture, so each has its own
             // case.
             painter.drawQuad(quad({0, 0, 1, 1}, WHITE, &foreign));
         }},
        {"readPixels: the rectangle (60, 0, 8x1) is not inside the 64x64 target",
         [&] { painter.readPixels(60, 0, 8, 1); }},
        {"popClipRect without a matching pushClipRect", [&] { painter.popClipRect(); }},
        {"popMask without a matching pushMask", [&] { painter.popMask(); }},
        {"pushMask: a mask cannot itself be masked while it is drawn",
         [&] { painter.pushMask([&] { painter.pushMask([] {}); }); }},
        {"drawQuad: a shader effect needs a texture",
         [&] {
             // Left at its defaults, because the missing texture alone must be enough for the
             // error.
             platform::render::ShaderEffect blur;
             QuadDraw q = quad({0, 0, 1, 1}, WHITE);
             q.effect = &blur;
             painter.drawQuad(q);
         }},
        {"drawQuad: a glow pass needs its source",
         [&] {
             platform::render::ShaderEffect glow;
             // This quad does have a texture, so the check above is passed and only the glow's own
             // source is lacking.
             glow.kind = platform::render::ShaderEffect::Kind::Glow;
             QuadDraw q = quad({0, 0, 1, 1}, WHITE, texture.get());
             q.effect = &glow;
             painter.drawQuad(q);
         }},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached only if the call did not throw. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const Error& e) {
            // Looks for the message inside what(), so text around it is allowed. An exception of a
            // type other than Error is not caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Uses no fixture, because the surface has to be destroyed in the middle of the test while the
// textures are still held.
TEST(GlesPainterTexturesTest, TexturesMayOutliveTheirPainter) {
    auto surface = std::make_unique<HeadlessSurface>(8, 8);
    auto texture = surface->painter().createTexture(1, 1, nullptr);
    auto target = surface->painter().createRenderTarget(1, 1);
    // The painter goes with its surface. `target` and `texture` are released later, at the end of
    // the test, when there is no painter left to turn to.
    surface.reset();
    EXPECT_EQ(texture->width(), 1);  // and letting them go now touches nothing that is gone
}

}  // namespace
