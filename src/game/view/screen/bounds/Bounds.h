#pragma once

#include "platform/display/Geometry.h"

namespace game {

// The bookkeeping of one docking pass: the screen size and how much the cutting panels
// have taken from each edge. Nothing is clamped: the client width and height can become
// zero or negative.
class Bounds {
public:
    using Rect = platform::display::Rect;

    Bounds(float width, float height) : _width(width), _height(height) {}

    float width() const { return _width; }
    float height() const { return _height; }
    float topGap() const { return _topGap; }
    float bottomGap() const { return _bottomGap; }
    float leftGap() const { return _leftGap; }
    float rightGap() const { return _rightGap; }

    float clientX() const { return _leftGap; }
    float clientY() const { return _topGap; }
    float clientWidth() const { return _width - _leftGap - _rightGap; }
    float clientHeight() const { return _height - _topGap - _bottomGap; }
    Rect clientRect() const { return {clientX(), clientY(), clientWidth(), clientHeight()}; }

    // Strips borrowed from the client rectangle; the gaps stay. The left and top ones
    // start at the gap, the right and bottom ones at the screen's own edge.
    Rect fromLeft(float size) const { return {_leftGap, _topGap, size, clientHeight()}; }
    Rect fromTop(float size) const { return {_leftGap, _topGap, clientWidth(), size}; }
    Rect fromRight(float size) const { return {_width - size, _topGap, size, clientHeight()}; }
    Rect fromBottom(float size) const { return {_leftGap, _height - size, clientWidth(), size}; }
    Rect fromCenter() const { return clientRect(); }

    // Strips cut away from the client rectangle. A right or bottom cut reports the whole
    // gap on its side, its x or y at the inner edge of the new strip.
    Rect appendFromLeft(float size);
    Rect appendFromTop(float size);
    Rect appendFromRight(float size);
    Rect appendFromBottom(float size);
    // The whole client rectangle; the client height becomes 0.
    Rect appendCenter() { return appendFromTop(clientHeight()); }

private:
    float _width;
    float _height;
    float _topGap = 0;
    float _bottomGap = 0;
    float _leftGap = 0;
    float _rightGap = 0;
};

}  // namespace game
