#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "UIPackFixture.h"
#include "game/asset/xmlui/UIClip.h"
#include "platform/display/DisplayList.h"
#include "platform/display/NineSliceImage.h"
#include "platform/render/HeadlessSurface.h"

using namespace game;

namespace {

using Pixel = std::array<int, 4>;

Pixel pixelAt(platform::render::Painter& painter, int x, int y) {
    const auto bytes = painter.readPixels(x, y, 1, 1);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

::testing::AssertionResult near(const Pixel& actual, const Pixel& expected) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(actual[i] - expected[i]) > 3)
            return ::testing::AssertionFailure()
                   << "pixel (" << actual[0] << ", " << actual[1] << ", " << actual[2] << ", " << actual[3]
                   << ") is not (" << expected[0] << ", " << expected[1] << ", " << expected[2] << ", "
                   << expected[3] << ")";
    return ::testing::AssertionSuccess();
}

// The colours content/ui/common/x1/window_demo.json draws.
constexpr Pixel BORDER{0xc0, 0x39, 0x2b, 255}, CENTRE{0x2c, 0x3e, 0x80, 255}, ICON{0x27, 0xae, 0x60, 255},
    DOT{0xf1, 0xc4, 0x0f, 255}, STAGE{0x40, 0x40, 0x40, 255};

class UIWindowDemoRender : public uipacktest::UIPackFixture {};

}  // namespace

// No surfaceless EGL here is a failure of the test, never a skip: the machines have it.
TEST_F(UIWindowDemoRender, TheBitmapInstanceTheStretchedScaleGridAndTheMaskShowWhereTheyAreAuthored) {
    auto lib = loadedBytes(buildFile("common/x1/window_demo.json"));
    platform::render::HeadlessSurface surface(640, 420);
    platform::display::DisplayList display(640, 420, 0x404040);
    const auto window = display.stage().addChild(lib->createClip("window_demo"));
    auto* grid = dynamic_cast<platform::display::NineSliceImage*>(window->getChildByName("bg"));
    ASSERT_NE(grid, nullptr);
    grid->setWidth(300);
    grid->setHeight(200);
    display.render(surface.painter());
    platform::render::Painter& p = surface.painter();

    // The icon, a bitmap instance at (40, 100): 48 x 48 green with a yellow dot in the middle.
    EXPECT_TRUE(near(pixelAt(p, 44, 104), ICON));
    EXPECT_TRUE(near(pixelAt(p, 64, 124), DOT));
    EXPECT_TRUE(near(pixelAt(p, 85, 145), ICON));

    // The window background, 120 x 90 with a 20-pixel border, stretched to 300 x 200 by
    // its grid: the borders keep their width, the centre takes the rest.
    EXPECT_TRUE(near(pixelAt(p, 5, 5), BORDER));
    EXPECT_TRUE(near(pixelAt(p, 150, 100), CENTRE));
    EXPECT_TRUE(near(pixelAt(p, 270, 100), CENTRE)) << "a plain stretch would put the border here";
    EXPECT_TRUE(near(pixelAt(p, 290, 100), BORDER));
    EXPECT_TRUE(near(pixelAt(p, 150, 190), BORDER));
    EXPECT_TRUE(near(pixelAt(p, 305, 100), STAGE));

    // The second icon at (500, 100) shows only inside its 24 x 24 mask.
    EXPECT_TRUE(near(pixelAt(p, 505, 105), ICON));
    EXPECT_TRUE(near(pixelAt(p, 535, 135), STAGE));
    window->removeFromParent();
    window->dispose();
}
