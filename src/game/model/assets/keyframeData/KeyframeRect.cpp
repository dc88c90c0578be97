/*
 * Reads a rectangle's scaled position and size from the attributes of the shape element itself,
 * and works out its corners on request.
 */
#include "game/model/assets/keyframeData/KeyframeRect.h"

#include "game/model/assets/keyframeData/KeyframeShapeType.h"
#include "game/model/assets/keyframeData/KeyframeXmlNumbers.h"

namespace game {

KeyframeRect::KeyframeRect(const pugi::xml_node& xml) : KeyframeShape(xml, KeyframeShapeType::RECT) {}

void KeyframeRect::readGeometry(const pugi::xml_node& xml, double m) {
    _x = KeyframeXmlNumbers::scaled(xml, "x", m);
    _y = KeyframeXmlNumbers::scaled(xml, "y", m);
    _width = KeyframeXmlNumbers::scaled(xml, "width", m);
    _height = KeyframeXmlNumbers::scaled(xml, "height", m);
}

std::vector<PointImt> KeyframeRect::points() const {
    // For x 10, y 20, width 30 and height 5 the corners are (10, 20), (40, 20), (40, 25) and (10,
    // 25).
    return {PointImt(_x, _y), PointImt(_x + _width, _y), PointImt(_x + _width, _y + _height),
            PointImt(_x, _y + _height)};
}

}  // namespace game
