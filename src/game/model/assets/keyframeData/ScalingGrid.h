#pragma once

#include "platform/display/Geometry.h"

namespace game {

// The nine-slice grid of a library item, in the item's coordinates: right and bottom
// are coordinates, not margins.
class ScalingGrid {
public:
    ScalingGrid(int left, int right, int top, int bottom)
        : _left(left), _right(right), _top(top), _bottom(bottom) {}

    int left() const { return _left; }
    int right() const { return _right; }
    int top() const { return _top; }
    int bottom() const { return _bottom; }
    // At (left, top), right - left wide and bottom - top high.
    platform::display::Rect rect() const {
        return {static_cast<float>(_left), static_cast<float>(_top), static_cast<float>(_right - _left),
                static_cast<float>(_bottom - _top)};
    }

private:
    int _left, _right, _top, _bottom;
};

}  // namespace game
