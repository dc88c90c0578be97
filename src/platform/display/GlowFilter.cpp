#include "platform/display/GlowFilter.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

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
    return BlurPasses::reach(_blur) + std::max(std::fabs(offsetX()), std::fabs(offsetY()));
}

FilterImage GlowFilter::process(render::Painter& painter, const FilterImage& input) {
    const FilterImage blurred = _passes.run(painter, input, _blur, _blur, _resolution);
    render::ShaderEffect glow;
    glow.kind = render::ShaderEffect::Kind::Glow;
    const float opacity = std::min(1.0f, _alpha);
    glow.color = {static_cast<float>((_color >> 16) & 0xff) / 255.0f * opacity,
                  static_cast<float>((_color >> 8) & 0xff) / 255.0f * opacity,
                  static_cast<float>(_color & 0xff) / 255.0f * opacity, opacity};
    glow.strength = _strength * std::max(1.0f, _alpha);
    glow.inner = _inner;
    glow.knockout = _knockout;
    glow.hideObject = hidesObject();
    glow.offsetU = offsetX() / static_cast<float>(input.width);
    glow.offsetV = offsetY() / static_cast<float>(input.height);
    glow.source = input.texture;
    render::GpuTexture& output = _output.get(painter, input.texture->width(), input.texture->height());
    drawFilterPass(painter, output, *blurred.texture, &glow);
    return FilterImage{&output, input.width, input.height};
}

std::optional<double> GlowFilter::numericProperty(std::string_view name) const {
    if (name == "blur") return _blur;
    if (name == "alpha") return _alpha;
    if (name == "strength") return _strength;
    if (name == "resolution") return _resolution;
    return std::nullopt;
}

bool GlowFilter::setNumericProperty(std::string_view name, double value) {
    const auto v = static_cast<float>(value);
    if (name == "blur")
        setBlur(v);
    else if (name == "alpha")
        setAlpha(v);
    else if (name == "strength")
        setStrength(v);
    else if (name == "resolution")
        setResolution(v);
    else
        return false;
    return true;
}

}  // namespace platform::display
