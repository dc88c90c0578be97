/*
 * Builds a glow from an object's rendered image in two steps: the blur passes soften the input,
 * then one glow pass draws the result into a target obtained through the filter. Numeric setters
 * limit their value first, and every setter ends with changed(). Derived filters can shift the
 * glow or hide the object through the virtual hooks that padding() and process() read.
 */
#include "platform/display/GlowFilter.h"

#include <algorithm>
#include <cmath>

#include "platform/display/PropertyTable.h"

namespace platform::display {

namespace {
// Writes go through the setters, so a tweened value is limited and reported like a direct call:
// "resolution" set to 3 ends up as 1.
constexpr NumericProperty<GlowFilter> GLOW_PROPERTIES[] = {
    {"blur", [](const GlowFilter& g) -> double { return g.blur(); },
     [](GlowFilter& g, double v) { g.setBlur(static_cast<float>(v)); }},
    {"alpha", [](const GlowFilter& g) -> double { return g.alpha(); },
     [](GlowFilter& g, double v) { g.setAlpha(static_cast<float>(v)); }},
    {"strength", [](const GlowFilter& g) -> double { return g.strength(); },
     [](GlowFilter& g, double v) { g.setStrength(static_cast<float>(v)); }},
    {"resolution", [](const GlowFilter& g) -> double { return g.resolution(); },
     [](GlowFilter& g, double v) { g.setResolution(static_cast<float>(v)); }},
};
}  // namespace

GlowFilter::GlowFilter(uint32_t color, float alpha, float blur, float resolution)
    : _color(color & 0xffffff),
      _alpha(std::max(0.0f, alpha)),
      _blur(std::max(0.0f, blur)),
      _resolution(std::clamp(resolution, 0.01f, 1.0f)) {}

void GlowFilter::setColor(uint32_t rgb) {
    _color = rgb & 0xffffff;
    changed();
}
void GlowFilter::setAlpha(float value) {
    _alpha = std::max(0.0f, value);
    changed();
}
void GlowFilter::setBlur(float value) {
    _blur = std::max(0.0f, value);
    changed();
}
void GlowFilter::setStrength(float value) {
    _strength = std::max(0.0f, value);
    changed();
}
void GlowFilter::setResolution(float value) {
    _resolution = std::clamp(value, 0.01f, 1.0f);
    changed();
}
void GlowFilter::setInner(bool value) {
    _inner = value;
    changed();
}
void GlowFilter::setKnockout(bool value) {
    _knockout = value;
    changed();
}

float GlowFilter::padding() const {
    // Absolute values make a shift to either side count: a reach of 10 with offsets 4 and -6 gives
    // 16.
    return BlurPasses::reach(_blur) + std::max(std::fabs(offsetX()), std::fabs(offsetY()));
}

FilterImage GlowFilter::process(render::Painter& painter, const FilterImage& input) {
    const FilterImage blurred = _passes.run(painter, input, _blur, _blur, _resolution);
    render::ShaderEffect glow;
    glow.kind = render::ShaderEffect::Kind::Glow;
    // Alpha is split in two: 1.5 gives opacity 1 and multiplies the strength by 1.5, while 0.5
    // gives opacity 0.5 and leaves the strength alone.
    const float opacity = std::min(1.0f, _alpha);
    // The channels are premultiplied by the opacity: 0xff0000 at 0.5 becomes (0.5, 0, 0, 0.5).
    glow.color = {static_cast<float>((_color >> 16) & 0xff) / 255.0f * opacity,
                  static_cast<float>((_color >> 8) & 0xff) / 255.0f * opacity,
                  static_cast<float>(_color & 0xff) / 255.0f * opacity, opacity};
    glow.strength = _strength * std::max(1.0f, _alpha);
    glow.inner = _inner;
    glow.knockout = _knockout;
    glow.hideObject = hidesObject();
    // Pixels become a fraction of the input's size: 4 pixels over a width of 200 is 0.02.
    glow.offsetU = offsetX() / static_cast<float>(input.width);
    glow.offsetV = offsetY() / static_cast<float>(input.height);
    glow.source = input.texture;
    render::GpuTexture& output = _output.get(painter, input.texture->width(), input.texture->height());
    drawFilterPass(painter, output, *blurred.texture, &glow);
    return FilterImage{&output, input.width, input.height};
}

std::optional<double> GlowFilter::numericProperty(std::string_view name) const {
    return readProperty(GLOW_PROPERTIES, *this, name);
}

bool GlowFilter::setNumericProperty(std::string_view name, double value) {
    return writeProperty(GLOW_PROPERTIES, *this, name, value);
}

}  // namespace platform::display
