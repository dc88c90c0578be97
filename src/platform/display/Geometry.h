#pragma once

#include "platform/render/Painter.h"

namespace platform::display {

using Matrix = render::Matrix;
using Rect = render::Rect;

struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
};

namespace geometry {

// Half-open: the left and top edges belong to the rectangle, the right and bottom do not.
bool contains(const Rect& rect, float x, float y);
bool isEmpty(const Rect& rect);
// The smallest rectangle holding both; an empty rectangle adds nothing.
Rect unite(const Rect& a, const Rect& b);
inline Point transform(const Matrix& matrix, Point point) {
    Point out;
    matrix.transformPoint(point.x, point.y, out.x, out.y);
    return out;
}
// The axis-aligned bounds of a rectangle after a transform.
Rect transformRect(const Matrix& matrix, const Rect& rect);
// The transform that maps points of a child's space into its parent's space.
Matrix composeTransform(float x, float y, float pivotX, float pivotY, float scaleX, float scaleY,
                        float rotation, float skewX, float skewY);
// An angle in radians brought into [-pi, pi].
float normalizeAngle(float angle);

}  // namespace geometry

}  // namespace platform::display
