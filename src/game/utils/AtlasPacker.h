#pragma once

#include "game/utils/MaxRectsBinPack.h"

namespace game {

// The packer of the runtime atlas: MaxRects with a look-ahead that does not take space.
class AtlasPacker : public MaxRectsBinPack {
public:
    AtlasPacker(int width, int height) : MaxRectsBinPack(width, height) {}

    // The place quickInsert would give, without taking it; (0, 0, 0, 0) when nothing fits.
    platform::display::Rect getPlace(int width, int height) const;
};

}  // namespace game
