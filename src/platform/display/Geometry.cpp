/*
 * Rectangle and matrix helpers for placing objects and finding the area they cover. Rectangles
 * without a positive width and height count as empty. Matrices map x to a*x + c*y + tx and y to
 * b*x + d*y + ty, with angles in radians.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::display::geometry {

// The right and bottom edges are outside, so of two rectangles meeting at x = 10 only the right
// one contains that point.
bool contains(const Rect& rect, float x, float y) {
    return x >= rect.x && y >= rect.y && x < rect.x + rect.width && y < rect.y + rect.height;
}

bool isEmpty(const Rect& rect) {
    return rect.width <= 0 || rect.height <= 0;
}

Rect unite(const Rect& a, const Rect& b) {
    // An empty rectangle adds nothing, not even its position; otherwise one at the origin would
    // stretch the result to (0, 0).
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width);
    const float bottom = std::max(a.y + a.height, b.y + b.height);
    return Rect{left, top, right - left, bottom - top};
}

// Takes the box around all four corners, as rotation can make any of them the outermost. A 10 x 20
// rectangle at the origin, turned by 90 degrees, becomes x -20, y 0, 20 x 10.
Rect transformRect(const Matrix& matrix, const Rect& rect) {
    const Point corners[4] = {transform(matrix, {rect.x, rect.y}),
                              transform(matrix, {rect.x + rect.width, rect.y}),
                              transform(matrix, {rect.x, rect.y + rect.height}),
                              transform(matrix, {rect.x + rect.width, rect.y + rect.height})};
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Point& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return Rect{left, top, right - left, bottom - top};
}

Matrix composeTransform(float x, float y, float pivotX, float pivotY, float scaleX, float scaleY,
                        float rotation, float skewX, float skewY) {
    // Order of application: pivot to origin, scale, skew, rotate, move to (x, y).
    const float cosR = std::cos(rotation), sinR = std::sin(rotation);
    const float cosSX = std::cos(skewX), sinSX = std::sin(skewX);
    const float cosSY = std::cos(skewY), sinSY = std::sin(skewY);
    // Skew after scale.
    const float ka = cosSY * scaleX, kb = sinSY * scaleX;
    // With this sign, equal skewX and skewY act as a rotation by that angle.
    const float kc = -sinSX * scaleY, kd = cosSX * scaleY;
    Matrix m;
    m.a = cosR * ka - sinR * kb;
    m.b = sinR * ka + cosR * kb;
    m.c = cosR * kc - sinR * kd;
    m.d = sinR * kc + cosR * kd;
    // Chosen so that the pivot lands on (x, y): for x 100, pivotX 10 and scaleX 2 alone, tx is 80,
    // and 10 * 2 + 80 = 100.
    m.tx = x - pivotX * m.a - pivotY * m.c;
    m.ty = y - pivotX * m.b - pivotY * m.d;
    return m;
}

float normalizeAngle(float angle) {
    constexpr float PI = std::numbers::pi_v<float>;
    // The remainder keeps its sign and stays within one turn of zero, so a single correction is
    // enough: 3.5 pi becomes 1.5 pi, then -0.5 pi.
    angle = std::fmod(angle, 2 * PI);
    if (angle < -PI) angle += 2 * PI;
    if (angle > PI) angle -= 2 * PI;
    return angle;
}

}  // namespace platform::display::geometry
