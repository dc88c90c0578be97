#pragma once

#include <gtest/gtest.h>

#include "platform/display/Stage.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/render/PixelCheck.h"

// A small stage drawn headless, for checking what effects put at chosen pixels.
namespace effectstest {

using rendertest::near;
using rendertest::Pixel;

class HeadlessScene : public ::testing::Test {
protected:
    static constexpr int SIZE = 64;

    Pixel at(int x, int y) { return rendertest::pixelAt(painter, x, y); }
    void draw() { stage.renderFrame(painter); }

    platform::render::HeadlessSurface surface{SIZE, SIZE};
    platform::render::Painter& painter = surface.painter();
    platform::display::Stage stage{SIZE, SIZE, 0x000000};
};

}  // namespace effectstest
