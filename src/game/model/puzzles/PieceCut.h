#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Geometry.h"
#include "platform/display/PixelHitArea.h"
#include "platform/display/Texture.h"

namespace game {

// Cutting one jigsaw piece out of the whole picture: the picture's part under the piece's
// home rectangle, seen through the mask's alpha softened by a thin black glow. Each piece
// gets a bitmap, a texture and a touch area of its own, made once.
namespace PieceCut {

// The glow that softens and slightly widens a mask's edge.
constexpr float GLOW_BLUR = 1.5f;
constexpr float GLOW_STRENGTH = 1.5f;
constexpr int GLOW_QUALITY = 3;
// A touch counts on a piece pixel of at least this alpha.
constexpr uint8_t HIT_ALPHA = 204;

struct Piece {
    std::shared_ptr<platform::display::Texture> texture;
    std::shared_ptr<platform::display::PixelHitArea> hitArea;
};

// The mask's alpha (width × height bytes, top row first) with the glow under it: the mask
// where it is drawn, the blurred and strengthened mask around it.
std::vector<uint8_t> glowedAlpha(const std::vector<uint8_t>& alpha, int width, int height);
// The alpha channel of a texture's pixels.
std::vector<uint8_t> alphaOf(const platform::display::Texture& texture);
// The piece of `picture` under `rect` (whose size is the mask's), smoothed, through the
// glowed mask.
Piece cut(const platform::display::BitmapData& picture, const platform::display::Texture& mask,
          const platform::display::Rect& rect);

}  // namespace PieceCut

}  // namespace game
