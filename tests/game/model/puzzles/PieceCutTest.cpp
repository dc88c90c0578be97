#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/model/puzzles/PieceCut.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Texture.h"

using namespace game;
namespace pd = platform::display;

namespace {

// A mask of straight RGBA pixels whose alpha `alphaAt` gives.
template <class F>
std::shared_ptr<pd::Texture> mask(int width, int height, F alphaAt) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (uint8_t v : {uint8_t{255}, uint8_t{255}, uint8_t{255}, static_cast<uint8_t>(alphaAt(x, y))})
                rgba.push_back(v);
    return pd::Texture::fromPixels(width, height, rgba);
}

// A picture whose pixel (x, y) is red x, green y, opaque.
pd::BitmapData picture(int width, int height) {
    pd::BitmapData bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.setPixel32(x, y, 0xFF000000u | uint32_t(x) << 16 | uint32_t(y) << 8);
    return bitmap;
}

// The piece shows the picture under its rectangle: inside the mask fully, around its edge
// through the glow, away from it not at all.
TEST(PieceCut, ThePieceIsThePictureUnderItsRectangleThroughTheGlowedMask) {
    const auto shape = mask(20, 12, [](int x, int) { return x >= 6 && x < 14 ? 255 : 0; });
    const auto piece = PieceCut::cut(picture(40, 30), *shape, pd::Rect{10, 5, 20, 12});
    ASSERT_TRUE(piece.texture);
    EXPECT_EQ(piece.texture->nativeWidth(), 20) << "the mask's size";
    EXPECT_EQ(piece.texture->nativeHeight(), 12);
    const auto texel = piece.texture->texelAt(8.5f, 3.5f);
    EXPECT_EQ(texel[0], 18) << "the picture's pixel at the rectangle's offset";
    EXPECT_EQ(texel[1], 8);
    EXPECT_EQ(texel[3], 255);
    EXPECT_GT(piece.texture->alphaAt(5.5f, 6.5f), 0) << "the glow widens the edge";
    EXPECT_LT(piece.texture->alphaAt(5.5f, 6.5f), 255);
    EXPECT_EQ(piece.texture->alphaAt(1.5f, 6.5f), 0) << "far from the edge nothing shows";
    EXPECT_EQ(piece.texture->alphaAt(18.5f, 6.5f), 0);
}

// A touch counts exactly where the piece's own alpha reaches 204: over a mask that fades
// across the piece, every pixel is checked against its alpha.
TEST(PieceCut, ATouchCountsWhereThePiecesAlphaReaches204) {
    const auto fading = mask(64, 4, [](int x, int) { return x * 4; });
    const auto piece = PieceCut::cut(picture(64, 4), *fading, pd::Rect{0, 0, 64, 4});
    int below = 0, above = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 64; ++x) {
            const uint8_t alpha = piece.texture->alphaAt(x + 0.5f, y + 0.5f);
            (alpha >= PieceCut::HIT_ALPHA ? above : below)++;
            EXPECT_EQ(piece.hitArea->hitTest(x + 0.5f, y + 0.5f), alpha >= 204)
                << x << "," << y << " " << int(alpha);
        }
    EXPECT_GT(below, 0);
    EXPECT_GT(above, 0);
}

}  // namespace
