/*
 * Renders display trees into a recording painter and checks the vertices it receives: positions,
 * premultiplied colours and blend modes. Another test counts heap allocations over a frame in
 * which nothing has changed and expects none. The painter starts its quad list afresh with each
 * frame, so indices into it follow the drawing order of the last frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RecordingPainter.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "support/AllocationCounter.h"

using namespace platform::display;

TEST(Render, WalkComposesTransformsAlphaAndBlendAndSkipsHiddenObjects) {
    testsupport::RecordingPainter painter;
    Stage stage(320, 240, 0x102030);
    auto box = stage.addChild(std::make_shared<Sprite>());
    box->setPosition(100, 10);
    box->setAlpha(0.5);
    box->setBlendMode(platform::render::BlendMode::Add);
    auto red = box->addChild(std::make_shared<Quad>(10, 10, 0xff0000));
    // Scaling happens inside the box's position: 10 * 2 = 20 pixels from (100, 10), so the far
    // corner is at (120, 30). The alphas multiply: 0.5 * 0.5 = 0.25.
    red->setScale(2);
    red->setAlpha(0.5);
    auto hidden = box->addChild(std::make_shared<Quad>(10, 10));
    hidden->setVisible(false);
    auto clear = box->addChild(std::make_shared<Quad>(10, 10));
    clear->setAlpha(0);
    auto top = stage.nativeOverlay().addChild(std::make_shared<Quad>(5, 5, 0x00ff00));

    stage.renderFrame(painter);
    EXPECT_EQ(painter.frameWidth, 320);
    EXPECT_EQ(painter.clearColor, 0x102030u);
    // The red quad and the overlay. The invisible quad and the one with alpha 0 never reach the
    // painter.
    ASSERT_EQ(painter.quads.size(), 2u);
    const auto& q = painter.quads[0];
    EXPECT_FLOAT_EQ(q.vertices[0].x, 100);
    EXPECT_FLOAT_EQ(q.vertices[3].x, 120);
    EXPECT_FLOAT_EQ(q.vertices[3].y, 30);
    EXPECT_FLOAT_EQ(q.vertices[0].a, 0.25f);
    EXPECT_FLOAT_EQ(q.vertices[0].r, 0.25f);  // premultiplied
    EXPECT_FLOAT_EQ(q.vertices[0].g, 0);
    // The quad has no blend mode set on it and takes the one of its parent.
    EXPECT_EQ(q.blend, platform::render::BlendMode::Add);
    EXPECT_EQ(q.texture, nullptr);
    // The overlay comes last, with its own state.
    EXPECT_FLOAT_EQ(painter.quads[1].vertices[0].a, 1);
    EXPECT_EQ(painter.quads[1].blend, platform::render::BlendMode::Normal);
}

TEST(Render, AFrameOfAnUnchangedTreeAllocatesNothing) {
    testsupport::RecordingPainter painter;
    // Room for the 200 quads below, so that the painter's own list does not grow and spoil the
    // count.
    painter.quads.reserve(1000);
    DisplayList display(800, 600);
    auto texture = Texture::fromPixels(2, 2, std::vector<uint8_t>(16, 255));
    for (int i = 0; i < 10; ++i) {
        auto group = display.stage().addChild(std::make_shared<Sprite>());
        for (int j = 0; j < 20; ++j) {
            auto image = group->addChild(std::make_shared<Image>(texture));
            // Gives each image a listener, so the measured advance includes sending the frame
            // event to 200 objects. The lambda captures nothing.
            image->addEventListener(Event::ENTER_FRAME, [](Event&) {});
        }
    }
    display.advanceTime(0.016);
    display.render(painter);  // the first frame uploads and fills buffers
    long allocations = 0;
    {
        // Its scope holds just the advance and the render. The count is copied out before the
        // scope ends, and the checks come later so that their own allocations are not counted.
        const testsupport::AllocationCounter counter;
        display.advanceTime(0.016);
        display.render(painter);
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0);
    // Proves that the measured frame really drew: 10 groups of 20 images.
    EXPECT_EQ(painter.quads.size(), 200u);
}

TEST(Render, QuadColoursAreEachByteOverTwoFiftyFiveTimesTheAlpha) {
    // Every byte of every channel, drawn at an alpha that rounds: the colour handed to
    // the painter is exactly byte / 255 * alpha, as the pixels depend on it.
    testsupport::RecordingPainter painter;
    Stage stage(64, 64);
    const float alpha = 0.7f;
    // Red runs up, green runs down and blue steps by 7. As 7 is odd, the steps modulo 256 hit each
    // value once. Byte 100 gives red 100, green 155 and blue 700 - 512 = 188.
    for (uint32_t byte = 0; byte < 256; ++byte) {
        auto quad =
            stage.addChild(std::make_shared<Quad>(1, 1, byte << 16 | (255 - byte) << 8 | (byte * 7 % 256)));
        quad->setAlpha(alpha);
    }
    stage.renderFrame(painter);
    ASSERT_EQ(painter.quads.size(), 256u);
    for (uint32_t byte = 0; byte < 256; ++byte) {
        const auto& v = painter.quads[byte].vertices[2];
        // Compared exactly, not nearly, so the order of operations counts: divide by 255 first,
        // then multiply by alpha. The other order can round to a different float.
        EXPECT_EQ(v.r, static_cast<float>(byte) / 255.f * alpha) << byte;
        EXPECT_EQ(v.g, static_cast<float>(255 - byte) / 255.f * alpha) << byte;
        EXPECT_EQ(v.b, static_cast<float>(byte * 7 % 256) / 255.f * alpha) << byte;
        EXPECT_EQ(v.a, alpha) << byte;
    }
}

TEST(Render, AnImageStretchesItsTrimmedContentWithItsSize) {
    // A 4x4 picture trimmed out of an 8x8 frame, 2 in from the left and 1 from the top.
    auto root = Texture::fromPixels(4, 4, std::vector<uint8_t>(64, 255));
    // The frame is given relative to the content, so its origin is negative: -2 and -1 place the
    // content 2 right and 1 down. At full size it covers 2 to 6 across and 1 to 5 down.
    auto trimmed = Texture::fromTexture(root, Rect{0, 0, 4, 4}, Rect{-2, -1, 8, 8});
    struct Case {
        float width, height;  // the image's own size
        float left, top;      // where the content lands
        float right, bottom;
    };
    // Content edges scale by size / 8. At width 16 the edges 2 and 6 become 4 and 12; at height 4
    // the edges 1 and 5 become 0.5 and 2.5; at width 3 the factor is 0.375, giving 0.75 and 2.25.
    const Case cases[] = {
        {8, 8, 2, 1, 6, 5},          // the texture's size
        {16, 4, 4, 0.5f, 12, 2.5f},  // twice as wide, half as high
        {3, 8, 0.75f, 1, 2.25f, 5},  // a width the frame does not divide evenly
        {0, 8, 0, 1, 0, 5},          // no width: nothing across
    };
    for (const Case& c : cases) {
        testsupport::RecordingPainter painter;
        Stage stage(64, 64);
        auto image = stage.addChild(std::make_shared<Image>(trimmed));
        image->readjustSize(c.width, c.height);
        stage.renderFrame(painter);
        // Holds for width 0 as well: the quad is still handed over, with its left and right edges
        // together.
        ASSERT_EQ(painter.quads.size(), 1u);
        const auto& v = painter.quads[0].vertices;
        EXPECT_FLOAT_EQ(v[0].x, c.left) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(v[0].y, c.top) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(v[3].x, c.right) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(v[3].y, c.bottom) << c.width << "x" << c.height;
    }
}
