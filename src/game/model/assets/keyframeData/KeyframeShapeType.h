#pragma once

#include <memory>
#include <pugixml.hpp>

#include "game/utils/Enum.h"

namespace game {

class KeyframeShape;

// The kinds of "shape" of a keyframe library description; each makes its shape class.
class KeyframeShapeType final : public EnumOf<KeyframeShapeType> {
public:
    static const KeyframeShapeType RECT;
    static const KeyframeShapeType POLYGONE;
    static const KeyframeShapeType PATH;

    // A new shape of this kind over the "shape" element; its geometry is read by init().
    std::shared_ptr<KeyframeShape> createShape(const pugi::xml_node& xml) const;

private:
    using Create = std::shared_ptr<KeyframeShape> (*)(const pugi::xml_node&);
    KeyframeShapeType(std::string name, int order, Create create)
        : EnumOf(std::move(name), order), _create(create) {}

    Create _create;
};

}  // namespace game
