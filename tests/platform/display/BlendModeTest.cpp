/*
 * Draws one quad over another in each listed blend mode and reads the result back from the scene.
 * Each case gives the mode, the upper quad's alpha and the expected pixel, and the fixture runs
 * the same test body for every case.
 */
#include <memory>

#include "HeadlessScene.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

using namespace platform::display;
using platform::render::BlendMode;
using namespace effectstest;

namespace {

struct BlendCase {
    BlendMode mode;
    float topAlpha;
    Pixel expected;  // straight RGBA as read back
};

class BlendModes : public HeadlessScene, public ::testing::WithParamInterface<BlendCase> {};

// Under: (200, 100, 50) opaque; over it (100, 200, 40) at the case's alpha, the mode set
// on the sprite that holds it so that it reaches the quad by inheritance.
TEST_P(BlendModes, ReachThePainterFromTheDisplayObject) {
    const BlendCase& c = GetParam();
    stage.addChild(std::make_shared<Quad>(SIZE, SIZE, 0xc86432));
    auto holder = stage.addChild(std::make_shared<Sprite>());
    holder->setBlendMode(c.mode);
    // Covers only 32 x 32, so the pixel at (40, 40) must keep the lower colour whatever the mode
    // does.
    auto top = holder->addChild(std::make_shared<Quad>(32, 32, 0x64c828));
    top->setAlpha(c.topAlpha);
    draw();
    EXPECT_TRUE(near(at(10, 10), c.expected, 3));
    EXPECT_TRUE(near(at(40, 40), {200, 100, 50, 255}));
}

// Multiply gives 200 * 100 / 255 = 78 for red; Screen gives 200 + 100 - 78 = 222; Add stops at
// 255. None replaces what is below, alpha included, while Erase and Mask keep the lower colour and
// change its alpha: at 0.5 each leaves about half. Below shows nothing of the upper quad, because
// the lower one is opaque.
INSTANTIATE_TEST_SUITE_P(EveryMode, BlendModes,
                         ::testing::Values(BlendCase{BlendMode::Normal, 1, {100, 200, 40, 255}},
                                           BlendCase{BlendMode::Normal, 0.5f, {150, 150, 45, 255}},
                                           BlendCase{BlendMode::None, 0.5f, {100, 200, 40, 128}},
                                           BlendCase{BlendMode::Add, 1, {255, 255, 90, 255}},
                                           BlendCase{BlendMode::Multiply, 1, {78, 78, 8, 255}},
                                           BlendCase{BlendMode::Screen, 1, {222, 222, 82, 255}},
                                           BlendCase{BlendMode::Erase, 1, {0, 0, 0, 0}},
                                           BlendCase{BlendMode::Erase, 0.5f, {200, 100, 50, 127}},
                                           BlendCase{BlendMode::Below, 1, {200, 100, 50, 255}},
                                           BlendCase{BlendMode::Mask, 0.5f, {200, 100, 50, 128}}));

}  // namespace
