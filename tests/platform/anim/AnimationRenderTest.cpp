#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "AnimFixture.h"
#include "platform/anim/KeyframeAnimLibrary.h"
#include "platform/display/DisplayList.h"
#include "platform/render/HeadlessSurface.h"

using namespace platform;

namespace {

using Pixel = std::array<int, 4>;

Pixel pixelAt(render::Painter& painter, int x, int y) {
    const auto bytes = painter.readPixels(x, y, 1, 1);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

::testing::AssertionResult near(const Pixel& actual, const Pixel& expected) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(actual[i] - expected[i]) > 2)
            return ::testing::AssertionFailure()
                   << "pixel (" << actual[0] << ", " << actual[1] << ", " << actual[2] << ", " << actual[3]
                   << ") is not (" << expected[0] << ", " << expected[1] << ", " << expected[2] << ", "
                   << expected[3] << ")";
    return ::testing::AssertionSuccess();
}

constexpr Pixel RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, GREY{0x40, 0x40, 0x40, 255};

}  // namespace

// No surfaceless EGL here is a failure of the test, never a skip: the machines have it.
TEST(AnimationRender, AFrameOfAMovieDrawsItsPartsWhereTheTimelinePlacesThem) {
    render::HeadlessSurface surface(128, 64);
    display::DisplayList display(128, 64, 0x404040);
    anim::KeyframeAnimLibrary library(anim::AnimationPack::read(animtest::fixturePack(), "fixture"));
    auto movie = display.stage().addChild(library.createMovie("scene"));
    movie->setPosition(10, 20);
    movie->gotoAndStop("middle");
    movie->getChildByName("dot", 1)->setVisible(false);
    display.render(surface.painter());

    render::Painter& p = surface.painter();
    EXPECT_TRUE(near(pixelAt(p, 15, 25), RED));   // the background of frame 5
    EXPECT_TRUE(near(pixelAt(p, 35, 25), BLUE));  // the first dot at x 20
    EXPECT_TRUE(near(pixelAt(p, 45, 25), GREY));  // the second, hidden by the program
    EXPECT_TRUE(near(pixelAt(p, 60, 25), BLUE));  // the third, moved to x 45 at frame 5
    EXPECT_TRUE(near(pixelAt(p, 52, 25), GREY));  // between the first and the third
    EXPECT_TRUE(near(pixelAt(p, 71, 21), RED));   // the star, centred on its pivot at (65, 5)
    EXPECT_TRUE(near(pixelAt(p, 79, 29), RED));
    EXPECT_TRUE(near(pixelAt(p, 81, 25), GREY));
    EXPECT_TRUE(near(pixelAt(p, 75, 31), GREY));

    movie->gotoAndStop(1);
    display.render(surface.painter());
    EXPECT_TRUE(near(pixelAt(p, 15, 25), GREEN));
    EXPECT_TRUE(near(pixelAt(p, 55, 25), BLUE));  // the third dot back at x 40
}

TEST(AnimationRender, TheOverlayTreeDrawsMoviesAboveTheDisplayList) {
    render::HeadlessSurface surface(64, 32);
    display::DisplayList display(64, 32, 0x404040);
    anim::KeyframeAnimLibrary library(anim::AnimationPack::read(animtest::fixturePack(), "fixture"));
    auto below = display.stage().addChild(library.createMovie("scene"));
    below->gotoAndStop("middle");  // red background at (0, 0)
    auto above = display.stage().nativeOverlay().addChild(library.createMovie("scene"));
    above->gotoAndStop(1);  // green background
    above->setPosition(5, 0);
    display.render(surface.painter());
    EXPECT_TRUE(near(pixelAt(surface.painter(), 2, 5), RED));
    EXPECT_TRUE(near(pixelAt(surface.painter(), 7, 5), GREEN));  // the overlay covers the stage
}
