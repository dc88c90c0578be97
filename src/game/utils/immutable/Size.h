#pragma once

#include "platform/render/Painter.h"

namespace game {

// An immutable width and height.
class Size {
public:
    Size(double width, double height) : _width(width), _height(height) {}

    double width() const { return _width; }
    double height() const { return _height; }
    // A new rectangle at (0, 0) of this size.
    platform::render::Rect asRectangle() const;

private:
    double _width;
    double _height;
};

}  // namespace game
