/*
 * Stretches a small texture cut into nine parts and samples the drawn pixels at the seams.
 * Corners, edges and centre have a colour each, so a wrong pixel shows which part was put there.
 * The first test enlarges the image and the second squeezes it below the size of its corners.
 */
#include <memory>
#include <stdexcept>
#include <vector>

#include "HeadlessScene.h"
#include "platform/display/NineSliceImage.h"

using namespace platform::display;
using namespace effectstest;

namespace {

const Pixel RED{255, 0, 0, 255};
const Pixel GREEN{0, 255, 0, 255};
const Pixel BLUE{0, 0, 255, 255};

// 12 x 12: red 4 x 4 corners, green edges, a blue centre.
std::shared_ptr<Texture> gridTexture() {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            // Inside an edge band on both axes is a corner, on exactly one is an edge, on neither
            // is the centre. Texel (5, 2) is in the top band only and so is green.
            const bool edgeX = x < 4 || x >= 8;
            const bool edgeY = y < 4 || y >= 8;
            const uint8_t r = edgeX && edgeY ? 255 : 0;
            const uint8_t g = edgeX != edgeY ? 255 : 0;
            const uint8_t b = !edgeX && !edgeY ? 255 : 0;
            rgba.insert(rgba.end(), {r, g, b, 255});
        }
    return Texture::fromPixels(12, 12, rgba);
}

class NineSlices : public HeadlessScene {};

TEST_F(NineSlices, CornersKeepTheirSizeWhileEdgesAndCentreStretch) {
    auto image = stage.addChild(std::make_shared<NineSliceImage>(gridTexture(), Rect{4, 4, 4, 4}));
    image->setSmoothing(false);
    image->setPosition(2, 2);
    // The image now spans columns 2 to 51 and rows 2 to 31. Corners stay 4 pixels wide and the
    // middle takes the remaining 42 by 22. The size is laid out, not scaled, so scaleX stays 1.
    image->setWidth(50);
    image->setHeight(30);
    EXPECT_FLOAT_EQ(image->width(), 50);
    EXPECT_FLOAT_EQ(image->scaleX(), 1);
    draw();
    // Samples sit on both sides of the seams: (5, 5) is the last corner pixel, (6, 5) the first of
    // the top edge and (6, 6) the first of the centre.
    const struct {
        int x, y;
        Pixel expected;
    } points[] = {
        {2, 2, RED},    {5, 5, RED},    {6, 5, GREEN},  {48, 2, RED},    {47, 2, GREEN}, {51, 31, RED},
        {27, 3, GREEN}, {3, 17, GREEN}, {27, 17, BLUE}, {51, 17, GREEN}, {6, 6, BLUE},
    };
    for (const auto& p : points) EXPECT_TRUE(near(at(p.x, p.y), p.expected)) << p.x << ", " << p.y;
    EXPECT_TRUE(near(at(52, 10), {0, 0, 0, 255}));
}

TEST_F(NineSlices, AnAreaSmallerThanTheCornersShrinksThemAlike) {
    auto image = stage.addChild(std::make_shared<NineSliceImage>(gridTexture(), Rect{4, 4, 4, 4}));
    image->setSmoothing(false);
    // The corners need 4 + 4 = 8 columns and get 4, so they shrink by half and no middle column is
    // left.
    image->setWidth(4);  // two corners of 2
    image->setHeight(12);
    draw();
    EXPECT_TRUE(near(at(0, 0), RED));
    EXPECT_TRUE(near(at(3, 0), RED));
    EXPECT_TRUE(near(at(1, 6), GREEN));
    EXPECT_TRUE(near(at(4, 0), {0, 0, 0, 255}));
    // A centre starting at 4 and 10 wide would end at 14, past the texture's 12.
    EXPECT_THROW(NineSliceImage(gridTexture(), Rect{4, 4, 10, 4}), std::invalid_argument);
}

}  // namespace
