/*
 * Holds the settings of a blur and hands the drawing to BlurPasses. The constructor and the
 * setters bring values into range, so padding and process can use them as they are, and each
 * setter reports the change through changed(). The property table goes through the same setters,
 * so tweened values get the same limits.
 */
#include "platform/display/BlurFilter.h"

#include <algorithm>

#include "platform/display/PropertyTable.h"

namespace platform::display {

namespace {
// "blur" reads as blurX and sets both.
constexpr NumericProperty<BlurFilter> BLUR_PROPERTIES[] = {
    {"blurX", [](const BlurFilter& b) -> double { return b.blurX(); },
     [](BlurFilter& b, double v) { b.setBlurX(static_cast<float>(v)); }},
    {"blurY", [](const BlurFilter& b) -> double { return b.blurY(); },
     [](BlurFilter& b, double v) { b.setBlurY(static_cast<float>(v)); }},
    {"blur", [](const BlurFilter& b) -> double { return b.blurX(); },
     [](BlurFilter& b, double v) { b.setBlur(static_cast<float>(v)); }},
    {"resolution", [](const BlurFilter& b) -> double { return b.resolution(); },
     [](BlurFilter& b, double v) { b.setResolution(static_cast<float>(v)); }},
};
}  // namespace

// Negative blurs become 0, and the resolution stays within 0.01 to 1 so that the passes keep a
// usable size.
BlurFilter::BlurFilter(float blurX, float blurY, float resolution)
    : _blurX(std::max(0.0f, blurX)),
      _blurY(std::max(0.0f, blurY)),
      _resolution(std::clamp(resolution, 0.01f, 1.0f)) {}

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

// One margin serves both directions, so the wider blur decides: 4 across and 10 down give 15.
float BlurFilter::padding() const {
    return BlurPasses::reach(std::max(_blurX, _blurY));
}

FilterImage BlurFilter::process(render::Painter& painter, const FilterImage& input) {
    return _passes.run(painter, input, _blurX, _blurY, _resolution);
}

std::optional<double> BlurFilter::numericProperty(std::string_view name) const {
    return readProperty(BLUR_PROPERTIES, *this, name);
}

bool BlurFilter::setNumericProperty(std::string_view name, double value) {
    return writeProperty(BLUR_PROPERTIES, *this, name, value);
}

}  // namespace platform::display
