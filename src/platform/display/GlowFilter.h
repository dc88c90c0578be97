#pragma once

#include <cstdint>

#include "platform/display/BlurPasses.h"
#include "platform/display/FragmentFilter.h"

namespace platform::display {

// A glow of one colour around the object's outline (or inside it), from the blurred
// alpha of the object times `strength`. Knockout leaves the glow alone, without the
// object. `resolution` (the quality) is that of the blur passes. The numeric
// properties "blur", "alpha", "strength" and "resolution" can be tweened.
class GlowFilter : public FragmentFilter {
public:
    explicit GlowFilter(uint32_t color = 0xffff00, float alpha = 1, float blur = 1, float resolution = 0.5f);

    uint32_t color() const { return _color; }
    float alpha() const { return _alpha; }
    float blur() const { return _blur; }
    float strength() const { return _strength; }
    float resolution() const { return _resolution; }
    bool inner() const { return _inner; }
    bool knockout() const { return _knockout; }
    void setColor(uint32_t rgb);
    // Above 1 the alpha is a factor that strengthens the glow (it saturates sooner).
    void setAlpha(float value);
    void setBlur(float value);
    void setStrength(float value);
    void setResolution(float value);
    void setInner(bool value);
    void setKnockout(bool value);

    float padding() const override;
    FilterImage process(render::Painter& painter, const FilterImage& input) override;

    std::optional<double> numericProperty(std::string_view name) const override;
    bool setNumericProperty(std::string_view name, double value) override;

protected:
    // The glow drawn this many pixels away from the object (a shadow).
    virtual float offsetX() const { return 0; }
    virtual float offsetY() const { return 0; }
    virtual bool hidesObject() const { return false; }

private:
    uint32_t _color;
    float _alpha;
    float _blur;
    float _strength = 1;
    float _resolution;
    bool _inner = false;
    bool _knockout = false;
    BlurPasses _passes;
    FilterTarget _output;
};

}  // namespace platform::display
