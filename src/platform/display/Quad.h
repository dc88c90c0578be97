#pragma once

#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace platform::display {

// A rectangle of one colour (0xRRGGBB).
class Quad : public DisplayObject {
public:
    Quad(float width, float height, uint32_t color = 0xffffff);

    uint32_t color() const { return _color; }
    void setColor(uint32_t rgb);
    // The unscaled size; the object's width and height are this times the scale.
    float quadWidth() const { return _width; }
    float quadHeight() const { return _height; }
    void readjustSize(float width, float height);

    Rect getBounds(const DisplayObject* targetSpace) override;
    void render(RenderContext& context) override;

    // Adds "color" to the numeric properties.
    std::optional<double> numericProperty(std::string_view name) const override;
    bool setNumericProperty(std::string_view name, double value) override;

    // The four corners of a rectangle of local space, transformed and coloured.
    static void fillVertices(const RenderContext& context, render::QuadDraw& quad, const Rect& local,
                             uint32_t color);

private:
    float _width;
    float _height;
    uint32_t _color;
};

}  // namespace platform::display
