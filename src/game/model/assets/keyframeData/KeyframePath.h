/*
 * Fixes the kind to PATH and leaves reading the vertices and computing the frame to the base
 * class.
 */
#pragma once

#include "game/model/assets/keyframeData/KeyframePoly.h"
#include "game/model/assets/keyframeData/KeyframeShapeType.h"

namespace game {

// An open "path" shape.
class KeyframePath final : public KeyframePoly {
public:
    explicit KeyframePath(const pugi::xml_node& xml) : KeyframePoly(xml, KeyframeShapeType::PATH) {}
};

}  // namespace game
