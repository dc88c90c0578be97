/*
 * Holds two coordinates, given at construction and read through getters; each defaults to 0.
 */
#pragma once

namespace game {

// An immutable point.
class PointImt {
public:
    explicit PointImt(double x = 0, double y = 0) : _x(x), _y(y) {}

    double x() const { return _x; }
    double y() const { return _y; }

private:
    double _x;
    double _y;
};

}  // namespace game
