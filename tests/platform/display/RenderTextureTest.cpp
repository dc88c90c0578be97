/*
 * Draws quads and images into off-screen textures, shows those textures on a headless stage and
 * compares the pixels read back with expected colours. The stage is black behind them, so black in
 * an expectation means the texture is transparent there. Canvases are drawn into before the frame
 * that shows them, except in the case that draws while a frame is open.
 */
#include <memory>
#include <vector>

#include "HeadlessScene.h"
#include "platform/core/Error.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"

using namespace platform::display;
using platform::render::BlendMode;
using namespace effectstest;

namespace {

const Pixel BLACK{0, 0, 0, 255};
const Pixel RED{255, 0, 0, 255};
const Pixel GREEN{0, 255, 0, 255};

class RenderTextures : public HeadlessScene {
protected:
    // Shows the texture at (0, 0) of the stage.
    std::shared_ptr<Image> show(const std::shared_ptr<Texture>& texture) {
        return stage.addChild(std::make_shared<Image>(texture));
    }
    static std::shared_ptr<Quad> quadAt(float x, float y, uint32_t color, float side = 10) {
        auto q = std::make_shared<Quad>(side, side, color);
        q->setPosition(x, y);
        return q;
    }
};

TEST_F(RenderTextures, APersistentTextureKeepsEveryDrawAndAnotherStartsAfresh) {
    for (const bool persistent : {true, false}) {
        RenderTexture canvas(painter, 32, 32, persistent);
        canvas.draw(*quadAt(0, 0, 0xff0000));
        canvas.draw(*quadAt(10, 0, 0x00ff00));
        auto image = show(canvas.texture());
        draw();
        EXPECT_TRUE(near(at(15, 5), GREEN)) << persistent;
        // Each pass draws red over x 0..10, then green over 10..20. Without persistence the second
        // draw empties the texture first, so the red is gone.
        EXPECT_TRUE(near(at(5, 5), persistent ? RED : BLACK)) << persistent;
        EXPECT_TRUE(near(at(25, 25), BLACK)) << persistent;  // never drawn: transparent
        // Left on the stage, the first pass's image would show its red through the second
        // texture's transparent pixels.
        image->removeFromParent();
    }
}

TEST_F(RenderTextures, DrawsThroughTheGivenMatrixWithAlphaAndBlendMode) {
    RenderTexture canvas(painter, 32, 32);
    auto q = quadAt(100, 100, 0xff0000);  // its own place is ignored when a matrix is given
    q->setAlpha(0.5f);
    // The matrix takes x to 2x + 4. The alpha passed in multiplies the quad's own: 0.5 * 0.5 =
    // 0.25, and 255 * 0.25 is about 64 red.
    canvas.draw(*q, Matrix{2, 0, 0, 2, 4, 4}, 0.5f);
    auto add = quadAt(0, 0, 0x00ff00, 32);
    add->setBlendMode(BlendMode::Add);
    add->setAlpha(0.5f);
    canvas.draw(*add);
    show(canvas.texture());
    draw();
    // The red quad covers 4..24 at a quarter alpha, the green one added at half.
    EXPECT_TRUE(near(at(10, 10), {64, 128, 0, 255}, 3));
    EXPECT_TRUE(near(at(2, 2), {0, 128, 0, 255}, 3));
    EXPECT_TRUE(near(at(26, 10), {0, 128, 0, 255}, 3));
}

TEST_F(RenderTextures, ABundleOfDrawsIsOneBatchAndClearsOnce) {
    RenderTexture canvas(painter, 32, 32, false);
    canvas.draw(*quadAt(20, 20, 0xffffff));
    auto a = quadAt(0, 0, 0xff0000);
    auto b = quadAt(10, 0, 0xff0000);
    auto c = quadAt(0, 10, 0xff0000);
    const int before = painter.drawCallCount();
    // Drawn one by one, each quad would clear the one before it, as the texture is not persistent;
    // in the bundle all three survive.
    canvas.drawBundled([&] {
        canvas.draw(*a);
        canvas.draw(*b);
        canvas.draw(*c);
    });
    EXPECT_EQ(painter.drawCallCount() - before, 1);
    show(canvas.texture());
    draw();
    EXPECT_TRUE(near(at(5, 5), RED));
    EXPECT_TRUE(near(at(15, 5), RED));
    EXPECT_TRUE(near(at(5, 15), RED));
    EXPECT_TRUE(near(at(25, 25), BLACK));  // the earlier draw was cleared by the bundle
}

TEST_F(RenderTextures, ClearsToAColourAndDisposes) {
    RenderTexture canvas(painter, 16, 16);
    canvas.draw(*quadAt(0, 0, 0xff0000));
    // The colour is ARGB: alpha 0x80 with full blue, which over black gives 128 blue. The red
    // drawn before is replaced, not blended.
    canvas.clear(0x800000ff);
    auto image = show(canvas.texture());
    draw();
    EXPECT_TRUE(near(at(5, 5), {0, 0, 128, 255}, 2));
    // The image stays on the stage without its texture, and the next frame must still render.
    canvas.dispose();
    draw();
    EXPECT_TRUE(near(at(5, 5), BLACK));
    EXPECT_TRUE(canvas.disposed());
    EXPECT_THROW(canvas.draw(*quadAt(0, 0, 0xff0000)), platform::core::Error);
}

TEST_F(RenderTextures, DrawnDuringAFrameLeavesTheFrameWhereItWas) {
    RenderTexture canvas(painter, 16, 16);
    auto image = show(canvas.texture());
    image->setPosition(40, 40);
    // The frame is opened by hand, not through draw(), so that the canvas can be drawn into
    // halfway through it.
    painter.beginFrame(SIZE, SIZE, 0x000000);
    RenderContext context(painter);
    quadAt(0, 0, 0x00ff00)->render(context);
    canvas.draw(*quadAt(0, 0, 0xff0000));
    // A null target is the frame itself, so what follows lands there again.
    EXPECT_EQ(painter.renderTarget(), nullptr);
    stage.render(context);
    painter.endFrame();
    EXPECT_TRUE(near(at(5, 5), GREEN));
    EXPECT_TRUE(near(at(45, 45), RED));
}

TEST_F(RenderTextures, ScaleSizeLimitsAndSubTextures) {
    RenderTexture retina(painter, 16, 16, true, 2);
    EXPECT_EQ(retina.texture()->nativeWidth(), 32);
    EXPECT_FLOAT_EQ(retina.texture()->width(), 16);
    retina.draw(*quadAt(8, 8, 0xff0000, 8));  // points: pixels 16..32
    show(retina.texture());
    draw();
    EXPECT_TRUE(near(at(12, 12), RED));
    EXPECT_TRUE(near(at(6, 6), BLACK));

    // The largest side; a sub-texture of its far corner shows what was drawn there.
    RenderTexture large(painter, 4096, 4096);
    large.draw(*quadAt(4086, 4086, 0x00ff00));
    // The quad covers 4086..4096 and the cut starts at 4080, so green begins 6 in, at 54 on the
    // stage: 58 is inside it, 50 is not.
    auto corner = show(Texture::fromTexture(large.texture(), Rect{4080, 4080, 16, 16}));
    corner->setPosition(48, 48);
    draw();
    EXPECT_TRUE(near(at(48 + 10, 48 + 10), GREEN));
    EXPECT_TRUE(near(at(48 + 2, 48 + 2), BLACK));
    EXPECT_THROW(RenderTexture(painter, 4097, 16), platform::core::Error);
    EXPECT_THROW(RenderTexture(painter, 0, 16), platform::core::Error);
}

TEST_F(RenderTextures, TheMaskBlendModeCutsWhatWasDrawn) {
    RenderTexture canvas(painter, 32, 32);
    canvas.draw(*quadAt(0, 0, 0xff0000, 32));
    // Opaque on the left half, transparent on the right.
    std::vector<uint8_t> rgba(32 * 32 * 4, 255);
    // Zeroes the alpha byte alone: pixel (16, 0) takes bytes 64..67, with alpha at 67.
    for (int y = 0; y < 32; ++y)
        for (int x = 16; x < 32; ++x) rgba[(y * 32 + x) * 4 + 3] = 0;
    Image cutter(Texture::fromPixels(32, 32, rgba));
    cutter.setBlendMode(BlendMode::Mask);
    canvas.draw(cutter);
    // Added before the canvas's image, so it lies beneath it.
    stage.addChild(std::make_shared<Quad>(SIZE, SIZE, 0x0000ff));
    show(canvas.texture());
    draw();
    EXPECT_TRUE(near(at(8, 8), RED));
    EXPECT_TRUE(near(at(24, 8), {0, 0, 255, 255}));  // the blue below shows through
}

}  // namespace
