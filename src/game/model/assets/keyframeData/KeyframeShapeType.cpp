/*
 * Ties each shape type name in the description to a function that builds the matching class, so
 * new kinds are added here.
 */
#include "game/model/assets/keyframeData/KeyframeShapeType.h"

#include "game/model/assets/keyframeData/KeyframePath.h"
#include "game/model/assets/keyframeData/KeyframePolygone.h"
#include "game/model/assets/keyframeData/KeyframeRect.h"

namespace game {

namespace {

// Gives each shape class a function of the same signature, which can be stored as a plain pointer.
template <class Shape>
std::shared_ptr<KeyframeShape> make(const pugi::xml_node& xml) {
    return std::make_shared<Shape>(xml);
}

}  // namespace

// The number is the order handed to the enumeration base, and each kind has its own.
const KeyframeShapeType KeyframeShapeType::RECT{"rect", 0, &make<KeyframeRect>};
const KeyframeShapeType KeyframeShapeType::POLYGONE{"polygone", 1, &make<KeyframePolygone>};
const KeyframeShapeType KeyframeShapeType::PATH{"path", 2, &make<KeyframePath>};

std::shared_ptr<KeyframeShape> KeyframeShapeType::createShape(const pugi::xml_node& xml) const {
    return _create(xml);
}

}  // namespace game
