/*
 * Cuts strips off the client rectangle by growing the gap on one side.
 */
#include "game/view/screen/bounds/Bounds.h"

namespace game {

Bounds::Rect Bounds::appendFromLeft(float size) {
    // Taken before the gap grows: with a left gap of 50, a cut of 100 starts at x 50 and leaves
    // the gap at 150.
    const Rect strip = fromLeft(size);
    _leftGap += size;
    return strip;
}

Bounds::Rect Bounds::appendFromTop(float size) {
    const Rect strip = fromTop(size);
    _topGap += size;
    return strip;
}

Bounds::Rect Bounds::appendFromRight(float size) {
    // Grown first: on a width of 1000 with a gap of 50, a cut of 100 gives x 850.
    _rightGap += size;
    return fromRight(_rightGap);
}

Bounds::Rect Bounds::appendFromBottom(float size) {
    _bottomGap += size;
    return fromBottom(_bottomGap);
}

}  // namespace game
