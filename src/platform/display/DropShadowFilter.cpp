/*
 * Turns a glow into a shadow by giving the base filter an offset computed from distance and angle,
 * and optionally hiding the object itself. Setters report each change through changed(); numeric
 * properties are looked up here first, then in GlowFilter.
 */
#include "platform/display/DropShadowFilter.h"

#include <cmath>

#include "platform/display/PropertyTable.h"

namespace platform::display {

namespace {
constexpr NumericProperty<DropShadowFilter> DROP_SHADOW_PROPERTIES[] = {
    {"distance", [](const DropShadowFilter& d) -> double { return d.distance(); },
     [](DropShadowFilter& d, double v) { d.setDistance(static_cast<float>(v)); }},
    {"angle", [](const DropShadowFilter& d) -> double { return d.angle(); },
     [](DropShadowFilter& d, double v) { d.setAngle(static_cast<float>(v)); }},
};
}  // namespace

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

// Polar to cartesian: the default distance 4 at 0.785 radians gives about 2.83 on each axis.
float DropShadowFilter::offsetX() const {
    return _distance * std::cos(_angle);
}
float DropShadowFilter::offsetY() const {
    return _distance * std::sin(_angle);
}

// Names missing from the table fall through to the glow, which keeps its own properties reachable.
std::optional<double> DropShadowFilter::numericProperty(std::string_view name) const {
    if (auto value = readProperty(DROP_SHADOW_PROPERTIES, *this, name)) return value;
    return GlowFilter::numericProperty(name);
}

bool DropShadowFilter::setNumericProperty(std::string_view name, double value) {
    // The base is tried only when the table did not take the name.
    return writeProperty(DROP_SHADOW_PROPERTIES, *this, name, value) ||
           GlowFilter::setNumericProperty(name, value);
}

}  // namespace platform::display
