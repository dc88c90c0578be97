#pragma once

namespace game {

// The interface scale: how much wider and how much taller the screen is than the design
// size. The two factors are independent; each layout picks what it needs.
class ScreenScale {
public:
    ScreenScale(double baseWidth, double baseHeight, double width, double height)
        : _scaleX(width / baseWidth), _scaleY(height / baseHeight) {}

    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }

private:
    double _scaleX;
    double _scaleY;
};

}  // namespace game
