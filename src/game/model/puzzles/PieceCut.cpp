/*
 * Cuts jigsaw pieces out of the picture by multiplying its pixels with a softened mask. The cut
 * takes the mask's alpha channel, widens it with a blurred glow, draws the shifted picture into a
 * bitmap of the mask's size and scales that bitmap by the glowed alpha. The hit area and the
 * texture are both made from this finished bitmap, so what is seen and what can be touched agree.
 */
#include "game/model/puzzles/PieceCut.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game::PieceCut {

namespace {

// A box blur of radius r run GLOW_QUALITY times approaches the glow's gaussian; the radius
// follows the blur the way the display's glow spreads it.
void boxPass(std::vector<float>& values, int width, int height, int radius, bool across) {
    std::vector<float> out(values.size());
    const int length = across ? width : height;
    const int lines = across ? height : width;
    // The divisor is the full window even at the borders, where positions outside count as 0. With
    // radius 1 and a first pixel and neighbour of 255, the result is (0 + 255 + 255) / 3 = 170, so
    // edges fade.
    const float share = 1.0f / static_cast<float>(2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
        const auto at = [&](int i) -> float {
            if (i < 0 || i >= length) return 0;
            return across ? values[static_cast<size_t>(line) * width + i]
                          : values[static_cast<size_t>(i) * width + line];
        };
        // A running sum keeps the cost independent of the radius: one value enters and one leaves
        // per step. The results go to a separate buffer because the value that leaves must still
        // be the unblurred one.
        float sum = 0;
        for (int i = -radius; i <= radius; ++i) sum += at(i);
        for (int i = 0; i < length; ++i) {
            const size_t index =
                across ? static_cast<size_t>(line) * width + i : static_cast<size_t>(i) * width + line;
            out[index] = sum * share;
            sum += at(i + radius + 1) - at(i - radius);
        }
    }
    values.swap(out);
}

}  // namespace

std::vector<uint8_t> glowedAlpha(const std::vector<uint8_t>& alpha, int width, int height) {
    std::vector<float> glow(alpha.begin(), alpha.end());
    // A blur of 1.5 gives lround(0.75) = 1, so a pass averages three pixels and three rounds reach
    // at most three pixels beyond the mask.
    const int radius = std::max(1, static_cast<int>(std::lround(GLOW_BLUR / 2)));
    for (int pass = 0; pass < GLOW_QUALITY; ++pass) {
        boxPass(glow, width, height, radius, true);
        boxPass(glow, width, height, radius, false);
    }
    std::vector<uint8_t> out(alpha.size());
    for (size_t i = 0; i < alpha.size(); ++i) {
        const float mask = alpha[i] / 255.0f;
        // The strength saturates early: outside the mask, a blurred value of 68 gives 68 / 255 *
        // 1.5 = 0.4, stored as 102, while 170 already gives full alpha.
        const float halo = std::min(1.0f, glow[i] / 255.0f * GLOW_STRENGTH);
        // The glow lies under the mask: it shows only where the mask lets it through.
        const float combined = mask + halo * (1 - mask);
        out[i] = static_cast<uint8_t>(std::lround(std::clamp(combined, 0.0f, 1.0f) * 255));
    }
    return out;
}

std::vector<uint8_t> alphaOf(const platform::display::Texture& texture) {
    const std::vector<uint8_t>& pixels = texture.rootPixels();
    std::vector<uint8_t> alpha(pixels.size() / 4);
    // Pixels are four bytes with alpha last.
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = pixels[i * 4 + 3];
    return alpha;
}

Piece cut(const platform::display::BitmapData& picture, const platform::display::Texture& mask,
          const platform::display::Rect& rect) {
    const int width = mask.nativeWidth();
    const int height = mask.nativeHeight();
    const std::vector<uint8_t> alpha = glowedAlpha(alphaOf(mask), width, height);
    platform::display::BitmapData bitmap(width, height);
    platform::display::Matrix shift;
    // Moves the rectangle's corner to the bitmap's origin: a piece at x 120 is drawn with tx -120.
    shift.tx = -rect.x;
    shift.ty = -rect.y;
    bitmap.draw(picture, shift, 1, true);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = bitmap.row(y);
        for (int x = 0; x < width; ++x) {
            const uint32_t a = alpha[static_cast<size_t>(y) * width + x];
            const uint32_t p = row[x];
            // Premultiplied: every channel, alpha included, scales by the mask.
            const auto scale = [a](uint32_t channel) { return (channel * a + 127) / 255; };
            row[x] = scale(p >> 24) << 24 | scale((p >> 16) & 0xff) << 16 | scale((p >> 8) & 0xff) << 8 |
                     scale(p & 0xff);
        }
    }
    // The rows were written through raw pointers, so the bitmap has to be told that its pixels
    // changed.
    bitmap.markDirty();
    Piece piece;
    piece.hitArea = std::make_shared<platform::display::PixelHitArea>(bitmap, 1, HIT_ALPHA);
    piece.texture = platform::display::Texture::fromBitmapData(bitmap);
    return piece;
}

}  // namespace game::PieceCut
