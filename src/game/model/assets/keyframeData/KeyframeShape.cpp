/*
 * Holds what the shape kinds share: name, type and the one-time reading of geometry. init() passes
 * the XML and the environment's scale to the subclass's readGeometry(), so it must follow
 * inject().
 */
#include "game/model/assets/keyframeData/KeyframeShape.h"

#include "game/model/Environment.h"
#include "game/utils/error/NotImplementsError.h"

namespace game {

KeyframeShape::KeyframeShape(const pugi::xml_node& xml, const KeyframeShapeType& type)
    : _xml(xml), _name(xml.attribute("name").value()), _type(&type) {}

void KeyframeShape::inject(platform::mvc::Injector& in) {
    in.fill(_environment);
}

void KeyframeShape::init() {
    readGeometry(_xml, _environment->scaleMultilier());
    // The handle does not own the document, so it is let go once the geometry is copied out.
    _xml = pugi::xml_node();
}

void KeyframeShape::readGeometry(const pugi::xml_node&, double) {}

double KeyframeShape::x() const {
    throw NotImplementsError();
}

double KeyframeShape::y() const {
    throw NotImplementsError();
}

double KeyframeShape::width() const {
    throw NotImplementsError();
}

double KeyframeShape::height() const {
    throw NotImplementsError();
}

std::vector<PointImt> KeyframeShape::points() const {
    throw NotImplementsError();
}

// Goes through the virtual getters, so it gives the subclass's frame and raises on a shape that
// does not override them. The doubles are narrowed to float here.
platform::display::Rect KeyframeShape::rectangle() const {
    return {static_cast<float>(x()), static_cast<float>(y()), static_cast<float>(width()),
            static_cast<float>(height())};
}

}  // namespace game
