/*
 * Checks the mask filter in two ways: as a holder of values that a tween can drive by name, and as
 * a filter set on an object of a headless stage, where it must leave the pixels as they were.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/view/utils/RadialMask.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/Tween.h"
#include "platform/render/HeadlessSurface.h"

using namespace game;

TEST(RadialMask, CarriesItsThreeValuesAndTweensProgressAndScale) {
    auto mask = std::make_shared<RadialMask>();
    EXPECT_EQ(mask->progress(), 0);
    EXPECT_EQ(mask->mapTexture(), nullptr);
    const auto map = platform::display::Texture::fromPixels(1, 1, {255, 255, 255, 255});
    mask->setMapTexture(map);
    EXPECT_EQ(mask->mapTexture(), map);

    platform::display::Tween tween(mask, 1.0);
    tween.animate("progress", 0.5).animate("scale", 3);
    // One step of the tween's whole second brings both properties to their end values.
    tween.advanceTime(1.0);
    EXPECT_DOUBLE_EQ(mask->progress(), 0.5);
    EXPECT_DOUBLE_EQ(mask->scale(), 3);
    // The false return tells the caller that the mask does not take this name.
    EXPECT_FALSE(mask->setNumericProperty("alpha", 1));

    mask->dispose();
    EXPECT_EQ(mask->mapTexture(), nullptr);
}

TEST(RadialMask, DrawsItsTargetUnchangedWhateverTheProgress) {
    platform::render::HeadlessSurface surface(32, 32);
    platform::display::Stage stage(32, 32, 0x000000);
    auto bar = stage.addChild(std::make_shared<platform::display::Quad>(20, 10, 0x80c040));
    bar->setPosition(4, 4);
    auto mask = std::make_shared<RadialMask>();
    mask->setProgress(0.25);
    bar->setFilter(mask);
    stage.renderFrame(surface.painter());
    // Copied before the second frame is drawn on the same surface; reading both afterwards would
    // compare a frame with itself.
    const std::vector<uint8_t> filtered = surface.painter().readPixels(0, 0, 32, 32);
    bar->setFilter(nullptr);
    stage.renderFrame(surface.painter());
    EXPECT_EQ(filtered, surface.painter().readPixels(0, 0, 32, 32));
}
