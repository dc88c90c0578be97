#pragma once

#include "platform/display/BlurPasses.h"
#include "platform/display/FragmentFilter.h"

namespace platform::display {

// A gaussian blur; see BlurPasses for the units. The numeric properties "blurX",
// "blurY", "blur" (both) and "resolution" can be tweened.
class BlurFilter : public FragmentFilter {
public:
    explicit BlurFilter(float blurX = 1, float blurY = 1, float resolution = 1);

    float blurX() const { return _blurX; }
    float blurY() const { return _blurY; }
    float resolution() const { return _resolution; }
    void setBlurX(float value);
    void setBlurY(float value);
    void setBlur(float value);
    void setResolution(float value);

    float padding() const override;
    FilterImage process(render::Painter& painter, const FilterImage& input) override;

    std::optional<double> numericProperty(std::string_view name) const override;
    bool setNumericProperty(std::string_view name, double value) override;

private:
    float _blurX;
    float _blurY;
    float _resolution;
    BlurPasses _passes;
};

}  // namespace platform::display
