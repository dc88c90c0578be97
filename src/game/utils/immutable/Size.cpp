/*
 * Turns a size into a rendering rectangle, narrowing its doubles to float.
 */
#include "game/utils/immutable/Size.h"

namespace game {

platform::render::Rect Size::asRectangle() const {
    return platform::render::Rect{0, 0, static_cast<float>(_width), static_cast<float>(_height)};
}

}  // namespace game
