/*
 * Looks ahead in the packing by running the inherited position search and turning its result into
 * a float rectangle, without placing anything.
 */
#include "game/utils/AtlasPacker.h"

namespace game {

platform::display::Rect AtlasPacker::getPlace(int width, int height) const {
    const auto place = findPosition(width, height);
    // An empty result becomes a zero-size rectangle, so callers can test the width instead of
    // catching an error.
    if (!place) return platform::display::Rect{};
    return platform::display::Rect{static_cast<float>(place->x), static_cast<float>(place->y),
                                   static_cast<float>(place->width), static_cast<float>(place->height)};
}

}  // namespace game
