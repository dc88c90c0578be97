#include "platform/display/DropShadowFilter.h"

#include <cmath>

namespace platform::display {

DropShadowFilter::DropShadowFilter(float distance, float angle, uint32_t color, float alpha, float blur,
                                   float resolution)
    : GlowFilter(color, alpha, blur, resolution), _distance(distance), _angle(angle) {}

void DropShadowFilter::setDistance(float value) {
    _distance = value;
    changed();
}
void DropShadowFilter::setAngle(float radians) {
    _angle = radians;
    changed();
}
void DropShadowFilter::setHideObject(bool value) {
    _hideObject = value;
    changed();
}

float DropShadowFilter::offsetX() const {
    return _distance * std::cos(_angle);
}
float DropShadowFilter::offsetY() const {
    return _distance * std::sin(_angle);
}

std::optional<double> DropShadowFilter::numericProperty(std::string_view name) const {
    if (name == "distance") return _distance;
    if (name == "angle") return _angle;
    return GlowFilter::numericProperty(name);
}

bool DropShadowFilter::setNumericProperty(std::string_view name, double value) {
    if (name == "distance") {
        setDistance(static_cast<float>(value));
        return true;
    }
    if (name == "angle") {
        setAngle(static_cast<float>(value));
        return true;
    }
    return GlowFilter::setNumericProperty(name, value);
}

}  // namespace platform::display
