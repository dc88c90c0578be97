#include <gtest/gtest.h>

#include <vector>

#include "PixelCheck.h"
#include "platform/render/HeadlessSurface.h"

using namespace rendertest;
using platform::render::HeadlessSurface;
using platform::render::ShaderEffect;

namespace {

constexpr int SIZE = 16;
const Rgba WHITE{1, 1, 1, 1};

// A colour matrix that puts one channel of the texel into each output channel.
ShaderEffect channelSwap(int red, int green, int blue) {
    ShaderEffect effect;
    effect.kind = ShaderEffect::Kind::ColorMatrix;
    effect.matrix[static_cast<size_t>(0 * 5 + red)] = 1;
    effect.matrix[static_cast<size_t>(1 * 5 + green)] = 1;
    effect.matrix[static_cast<size_t>(2 * 5 + blue)] = 1;
    effect.matrix[3 * 5 + 3] = 1;
    return effect;
}

class GlesPainterBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::vector<uint8_t> red{255, 0, 0, 255};
        texture = painter.createTexture(1, 1, red.data());
        painter.beginFrame(SIZE, SIZE, 0x000000);
    }

    QuadDraw effectQuad(float x, const ShaderEffect& effect) {
        QuadDraw q = quad({x, 0, 4, 4}, WHITE, texture.get());
        q.effect = &effect;
        return q;
    }

    HeadlessSurface surface{SIZE, SIZE};
    Painter& painter = surface.painter();
    std::shared_ptr<GpuTexture> texture;
};

TEST_F(GlesPainterBatchTest, QuadsOfEqualEffectsShareABatchAndAnyOtherEffectStartsOne) {
    // Equal values in different objects continue the batch; the pointer does not matter.
    const ShaderEffect first = channelSwap(1, 0, 2);
    const ShaderEffect same = channelSwap(1, 0, 2);
    const ShaderEffect other = channelSwap(2, 1, 0);
    painter.drawQuad(effectQuad(0, first));
    painter.drawQuad(effectQuad(4, same));
    painter.endFrame();
    EXPECT_EQ(painter.drawCallCount(), 1);

    painter.beginFrame(SIZE, SIZE, 0x000000);
    painter.drawQuad(effectQuad(0, first));
    painter.drawQuad(effectQuad(4, other));
    painter.drawQuad(quad({8, 0, 4, 4}, WHITE, texture.get()));  // no effect at all
    painter.drawQuad(effectQuad(12, other));
    painter.endFrame();
    EXPECT_EQ(painter.drawCallCount(), 4);
    EXPECT_TRUE(near(pixelAt(painter, 1, 1), {0, 255, 0, 255}));  // red moved to green
    EXPECT_TRUE(near(pixelAt(painter, 5, 1), {0, 0, 255, 255}));  // red moved to blue
    EXPECT_TRUE(near(pixelAt(painter, 9, 1), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(painter, 13, 1), {0, 0, 255, 255}));
}

TEST_F(GlesPainterBatchTest, AnEffectChangedAfterItsDrawLeavesThePendingQuadAsItWasDrawn) {
    ShaderEffect effect = channelSwap(1, 0, 2);
    painter.drawQuad(effectQuad(0, effect));
    effect = channelSwap(2, 1, 0);  // the caller reuses its effect before the flush
    painter.drawQuad(effectQuad(4, effect));
    painter.endFrame();
    EXPECT_EQ(painter.drawCallCount(), 2);
    EXPECT_TRUE(near(pixelAt(painter, 1, 1), {0, 255, 0, 255}));
    EXPECT_TRUE(near(pixelAt(painter, 5, 1), {0, 0, 255, 255}));
}

TEST_F(GlesPainterBatchTest, CornersOfDifferentColoursKeepTheirOwnColours) {
    // Corners mostly share a colour; one that differs is packed as its own.
    QuadDraw q = quad({0, 0, SIZE, SIZE}, {0, 0, 0, 1});
    q.vertices[3].r = q.vertices[3].g = q.vertices[3].b = 1;
    painter.drawQuad(q);
    painter.endFrame();
    EXPECT_TRUE(near(pixelAt(painter, 0, 0), {0, 0, 0, 255}, 24));
    EXPECT_TRUE(near(pixelAt(painter, SIZE - 1, SIZE - 1), {255, 255, 255, 255}, 24));
}

}  // namespace
