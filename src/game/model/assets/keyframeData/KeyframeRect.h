#pragma once

#include "game/model/assets/keyframeData/KeyframeShape.h"

namespace game {

// A "rect" shape: "x", "y", "width" and "height" times m.
class KeyframeRect final : public KeyframeShape {
public:
    explicit KeyframeRect(const pugi::xml_node& xml);

    double x() const override { return _x; }
    double y() const override { return _y; }
    double width() const override { return _width; }
    double height() const override { return _height; }
    // The corners, clockwise from (x, y).
    std::vector<PointImt> points() const override;

protected:
    void readGeometry(const pugi::xml_node& xml, double m) override;

private:
    double _x = 0, _y = 0, _width = 0, _height = 0;
};

}  // namespace game
