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
    ASSERT_EQ(painter.quads.size(), 2u);
    const auto& q = painter.quads[0];
    EXPECT_FLOAT_EQ(q.vertices[0].x, 100);
    EXPECT_FLOAT_EQ(q.vertices[3].x, 120);
    EXPECT_FLOAT_EQ(q.vertices[3].y, 30);
    EXPECT_FLOAT_EQ(q.vertices[0].a, 0.25f);
    EXPECT_FLOAT_EQ(q.vertices[0].r, 0.25f);  // premultiplied
    EXPECT_FLOAT_EQ(q.vertices[0].g, 0);
    EXPECT_EQ(q.blend, platform::render::BlendMode::Add);
    EXPECT_EQ(q.texture, nullptr);
    // The overlay comes last, with its own state.
    EXPECT_FLOAT_EQ(painter.quads[1].vertices[0].a, 1);
    EXPECT_EQ(painter.quads[1].blend, platform::render::BlendMode::Normal);
}

TEST(Render, AFrameOfAnUnchangedTreeAllocatesNothing) {
    testsupport::RecordingPainter painter;
    painter.quads.reserve(1000);
    DisplayList display(800, 600);
    auto texture = Texture::fromPixels(2, 2, std::vector<uint8_t>(16, 255));
    for (int i = 0; i < 10; ++i) {
        auto group = display.stage().addChild(std::make_shared<Sprite>());
        for (int j = 0; j < 20; ++j) {
            auto image = group->addChild(std::make_shared<Image>(texture));
            image->addEventListener(Event::ENTER_FRAME, [](Event&) {});
        }
    }
    display.advanceTime(0.016);
    display.render(painter);  // the first frame uploads and fills buffers
    long allocations = 0;
    {
        const testsupport::AllocationCounter counter;
        display.advanceTime(0.016);
        display.render(painter);
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(painter.quads.size(), 200u);
}
