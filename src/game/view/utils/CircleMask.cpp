/*
 * Draws a disc centred in the given rectangle; the radius comes from the width alone, and the
 * height only moves the centre.
 */
#include "game/view/utils/CircleMask.h"

namespace game {

std::shared_ptr<platform::display::Shape> circleMask(float x, float y, float width, float height) {
    auto mask = std::make_shared<platform::display::Shape>();
    mask->graphics().beginFill(0xffffff);
    mask->graphics().drawCircle(x + width / 2, y + height / 2, width / 2);
    mask->graphics().endFill();
    return mask;
}

}  // namespace game
