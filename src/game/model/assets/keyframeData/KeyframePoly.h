#pragma once

#include "game/model/assets/keyframeData/KeyframeShape.h"

namespace game {

// A shape drawn through "vertex" children ("x", "y" times m); its frame is the vertices'
// bounding box (all zero when it has none).
class KeyframePoly : public KeyframeShape {
public:
    using KeyframeShape::KeyframeShape;

    double x() const override { return _x; }
    double y() const override { return _y; }
    double width() const override { return _width; }
    double height() const override { return _height; }
    // The vertices in file order.
    std::vector<PointImt> points() const override { return _points; }

protected:
    void readGeometry(const pugi::xml_node& xml, double m) override;

private:
    std::vector<PointImt> _points;
    double _x = 0, _y = 0, _width = 0, _height = 0;
};

}  // namespace game
