#pragma once

#include "platform/display/GlowFilter.h"

namespace platform::display {

// A shadow: the glow moved `distance` pixels along `angle` (radians, 0 to the right,
// clockwise on screen as y points down). Hiding the object leaves the shadow alone.
// Adds "distance" and "angle" to the numeric properties.
class DropShadowFilter : public GlowFilter {
public:
    explicit DropShadowFilter(float distance = 4, float angle = 0.785f, uint32_t color = 0x000000,
                              float alpha = 0.5f, float blur = 1, float resolution = 0.5f);

    float distance() const { return _distance; }
    float angle() const { return _angle; }
    bool hideObject() const { return _hideObject; }
    void setDistance(float value);
    void setAngle(float radians);
    void setHideObject(bool value);

    std::optional<double> numericProperty(std::string_view name) const override;
    bool setNumericProperty(std::string_view name, double value) override;

protected:
    float offsetX() const override;
    float offsetY() const override;
    bool hidesObject() const override { return _hideObject; }

private:
    float _distance;
    float _angle;
    bool _hideObject = false;
};

}  // namespace platform::display
