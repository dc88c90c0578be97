/*
 * Reads a shape's vertices, scales them and derives the frame that the position and size getters
 * report.
 */
#include "game/model/assets/keyframeData/KeyframePoly.h"

#include <algorithm>

#include "game/model/assets/keyframeData/KeyframeXmlNumbers.h"

namespace game {

void KeyframePoly::readGeometry(const pugi::xml_node& xml, double m) {
    _points.clear();
    for (const pugi::xml_node vertex : xml.children("vertex"))
        _points.emplace_back(KeyframeXmlNumbers::scaled(vertex, "x", m),
                             KeyframeXmlNumbers::scaled(vertex, "y", m));
    // The frame keeps its initial zeros, and front() below needs at least one point.
    if (_points.empty()) return;
    // Starting from the first point, not from zero, keeps the origin out of the box: points (2,
    // 4), (8, 12) and (6, 2) give x 2, y 2, width 6, height 10.
    double left = _points.front().x(), right = left;
    double top = _points.front().y(), bottom = top;
    for (const PointImt& point : _points) {
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    }
    _x = left;
    _y = top;
    _width = right - left;
    _height = bottom - top;
}

}  // namespace game
