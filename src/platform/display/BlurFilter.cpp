#include "platform/display/BlurFilter.h"

#include <algorithm>

namespace platform::display {

BlurFilter::BlurFilter(float blurX, float blurY, float resolution)
    : _blurX(std::max(0.0f, blurX)), _blurY(std::max(0.0f, blurY)), _resolution(std::clamp(resolution, 0.01f, 1.0f)) {}

void BlurFilter::setBlurX(float value) {
    _blurX = std::max(0.0f, value);
    changed();
}
void BlurFilter::setBlurY(float value) {
    _blurY = std::max(0.0f, value);
    changed();
}
void BlurFilter::setBlur(float value) {
    _blurX = _blurY = std::max(0.0f, value);
    changed();
}
void BlurFilter::setResolution(float value) {
    _resolution = std::clamp(value, 0.01f, 1.0f);
    changed();
}

float BlurFilter::padding() const {
    return BlurPasses::reach(std::max(_blurX, _blurY));
}

FilterImage BlurFilter::process(render::Painter& painter, const FilterImage& input) {
    return _passes.run(painter, input, _blurX, _blurY, _resolution);
}

std::optional<double> BlurFilter::numericProperty(std::string_view name) const {
    if (name == "blurX" || name == "blur") return _blurX;
    if (name == "blurY") return _blurY;
    if (name == "resolution") return _resolution;
    return std::nullopt;
}

bool BlurFilter::setNumericProperty(std::string_view name, double value) {
    const auto v = static_cast<float>(value);
    if (name == "blurX")
        setBlurX(v);
    else if (name == "blurY")
        setBlurY(v);
    else if (name == "blur")
        setBlur(v);
    else if (name == "resolution")
        setResolution(v);
    else
        return false;
    return true;
}

}  // namespace platform::display
