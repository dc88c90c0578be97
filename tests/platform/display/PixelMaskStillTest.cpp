#include <gtest/gtest.h>

#include "HeadlessScene.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Image.h"
#include "platform/display/PixelMaskContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

using namespace platform::display;
using namespace effectstest;

namespace {

const Pixel BLACK{0, 0, 0, 255};
const Pixel RED{255, 0, 0, 255};
const Pixel GREEN{0, 255, 0, 255};

class StillPixelMask : public HeadlessScene {};

}  // namespace

// A still container keeps the picture it made until its mask is set again; the mask's
// texture takes new pixels in place.
TEST_F(StillPixelMask, RedrawsOnlyWhenItsMaskIsSetAndFollowsTheRenewedMaskTexture) {
    auto holder = stage.addChild(std::make_shared<PixelMaskContainer>());
    holder->setStill(true);
    auto content = holder->addChild(std::make_shared<Quad>(64, 64, 0xff0000));
    BitmapData pixels(32, 32, 0xFFFFFFFF);
    pixels.fillRect({16, 0, 16, 32}, 0x00000000);
    const auto texture = Texture::fromBitmapData(pixels);
    const auto mask = std::make_shared<Image>(texture);
    mask->setScale(2);
    holder->setPixelMask(mask);
    draw();
    EXPECT_TRUE(near(at(10, 10), RED));
    EXPECT_TRUE(near(at(50, 10), BLACK));
    EXPECT_EQ(holder->maskRedraws(), 1u);

    // Idle frames and changes of the content alone show the picture made before.
    std::static_pointer_cast<Quad>(content)->setColor(0x00ff00);
    draw();
    draw();
    EXPECT_EQ(holder->maskRedraws(), 1u);
    EXPECT_TRUE(near(at(10, 10), RED));

    // New mask pixels, and the mask set again.
    pixels.fill(0xFFFFFFFF);
    texture->uploadBitmapData(pixels);
    holder->setPixelMask(mask);
    draw();
    EXPECT_EQ(holder->maskRedraws(), 2u);
    EXPECT_TRUE(near(at(10, 10), GREEN));
    EXPECT_TRUE(near(at(50, 10), GREEN));

    // Not still: every frame draws again.
    holder->setStill(false);
    draw();
    draw();
    EXPECT_EQ(holder->maskRedraws(), 4u);
}

// The picture a still container keeps is the one made under its transform: moved, even by
// less than a pixel of its area, it draws again at its new place, and keeps that one while it
// rests there.
TEST_F(StillPixelMask, AMovedContainerDrawsAgainAtItsNewPlace) {
    auto holder = stage.addChild(std::make_shared<PixelMaskContainer>());
    holder->setStill(true);
    holder->addChild(std::make_shared<Quad>(16, 16, 0xff0000));
    holder->setPixelMask(std::make_shared<Quad>(16, 16, 0xffffff));
    holder->setX(0.25f);
    draw();
    EXPECT_TRUE(near(at(8, 8), RED));
    EXPECT_TRUE(near(at(16, 8), BLACK));

    // The same 17 pixels wide area, the edge past the centre of column 16.
    holder->setX(0.75f);
    draw();
    EXPECT_EQ(holder->maskRedraws(), 2u);
    EXPECT_TRUE(near(at(16, 8), RED));
    holder->setX(32);
    draw();
    draw();
    EXPECT_EQ(holder->maskRedraws(), 3u);
    EXPECT_TRUE(near(at(8, 8), BLACK));
    EXPECT_TRUE(near(at(40, 8), RED));
}
