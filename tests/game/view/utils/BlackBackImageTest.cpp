/*
 * Checks the black pictures that BlackBackImage makes, by reading their texels and by drawing one.
 * The textured back is tried with given sides, missing sides that take the view port's size, and
 * sides that must throw. The CPU back holds a drawn shape, so its colour is checked on pixels read
 * back from a rendered stage.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "game/view/utils/BlackBackImage.h"
#include "game/view/utils/ViewPortRoot.h"
#include "platform/core/Error.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/HeadlessSurface.h"

using namespace game;
using platform::display::Image;

namespace {

using Texel = std::array<uint8_t, 4>;
const Texel BLACK{0, 0, 0, 255};

}  // namespace

TEST(BlackBackImage, MakesOneOpaqueBlackPixelAndDropsFractionsOfASide) {
    const auto pixel = BlackBackImage::getBack(1, 1);
    ASSERT_TRUE(pixel->texture());
    EXPECT_EQ(pixel->texture()->nativeWidth(), 1);
    EXPECT_EQ(pixel->texture()->nativeHeight(), 1);
    EXPECT_EQ(pixel->texture()->texelAt(0, 0), BLACK);

    // The side 3.9 is cut to 3, not rounded to 4. Texel (2, 1) is the far corner of the 3 by 2
    // picture.
    const auto strip = BlackBackImage::getBack(3.9, 2);
    EXPECT_EQ(strip->texture()->nativeWidth(), 3);
    EXPECT_EQ(strip->texture()->nativeHeight(), 2);
    EXPECT_EQ(strip->texture()->texelAt(2, 1), BLACK);
}

TEST(BlackBackImage, WithoutSidesCoversTheViewPortAndEachMissingSideIsTheViewPorts) {
    test::ViewPortRoot root(640, 360);
    const auto full = BlackBackImage::getBack();
    EXPECT_EQ(full->width(), 640);
    EXPECT_EQ(full->height(), 360);
    EXPECT_EQ(full->texture()->texelAt(639, 359), BLACK);
    // A side of -1 counts as missing and takes the view port's 640, while the given 20 is kept.
    const auto band = BlackBackImage::getBack(-1, 20);
    EXPECT_EQ(band->width(), 640);
    EXPECT_EQ(band->height(), 20);
}

TEST(BlackBackImage, ASideThatCannotMakeAPictureFailsWithItsValue) {
    // Besides 0, a side of 0.5 fails because dropping its fraction leaves 0, and -2 fails because
    // it does not count as missing the way -1 does.
    for (const auto& [w, h] : std::array<std::array<double, 2>, 4>{{{0, 5}, {5, 0.5}, {-2, 5}, {5, 9000}}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        EXPECT_THROW(BlackBackImage::getBack(w, h), platform::core::Error);
    }
}

TEST(BlackBackImage, TheCpuBackIsASpriteWithOneBlackRectangleThatDrawsBlackOverAColour) {
    const auto back = BlackBackImage::getCpuBack(1, 1);
    ASSERT_EQ(back->numChildren(), 1);
    ASSERT_NE(dynamic_cast<platform::display::Shape*>(back->getChildAt(0).get()), nullptr);
    const platform::display::Rect bounds = back->getBounds(back.get());
    EXPECT_EQ(bounds.width, 1);
    EXPECT_EQ(bounds.height, 1);

    // Stretched over a white stage as the waiting splash does.
    platform::render::HeadlessSurface surface(16, 16);
    platform::display::Stage stage(16, 16, 0xffffff);
    // The 1 by 1 back grows to 8 by 16 and covers the left half of the stage, so x = 3 reads black
    // and x = 12 still reads the white stage.
    back->setScaleX(8);
    back->setScaleY(16);
    stage.nativeOverlay().addChild(back);
    stage.renderFrame(surface.painter());
    const auto inside = surface.painter().readPixels(3, 8, 1, 1);
    const auto outside = surface.painter().readPixels(12, 8, 1, 1);
    EXPECT_EQ(std::vector<int>(inside.begin(), inside.begin() + 3), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(std::vector<int>(outside.begin(), outside.begin() + 3), (std::vector<int>{255, 255, 255}));
}
