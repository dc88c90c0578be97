/*
 * Fixes the kind to POLYGONE; the closing edge is not stored, as the points are just the vertices
 * read.
 */
#pragma once

#include "game/model/assets/keyframeData/KeyframePoly.h"
#include "game/model/assets/keyframeData/KeyframeShapeType.h"

namespace game {

// A closed "polygone" shape.
class KeyframePolygone final : public KeyframePoly {
public:
    explicit KeyframePolygone(const pugi::xml_node& xml) : KeyframePoly(xml, KeyframeShapeType::POLYGONE) {}
};

}  // namespace game
