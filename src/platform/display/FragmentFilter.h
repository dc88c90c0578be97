#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/display/Geometry.h"
#include "platform/display/INumericProperties.h"
#include "platform/display/RenderContext.h"
#include "platform/render/Painter.h"

namespace platform::display {

class DisplayObject;

// A render target that a filter keeps from frame to frame; it is made again only when
// the size or the painter changes.
class FilterTarget {
public:
    render::GpuTexture& get(render::Painter& painter, int width, int height);
    void release();

private:
    std::shared_ptr<render::GpuTexture> _texture;
    const render::Painter* _painter = nullptr;
};

// A picture on its way through filters: a texture covering an area of `width` x
// `height` target pixels (the texture may hold fewer texels than that).
struct FilterImage {
    const render::GpuTexture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Draws `source` over the whole of `target` (cleared first) through `effect`.
void drawFilterPass(render::Painter& painter, render::GpuTexture& target, const render::GpuTexture& source,
                    const render::ShaderEffect* effect);

// Draws an object through shader passes: the object is drawn into a texture the size of
// its bounds on the target plus the filter's padding, the passes turn that into the
// output, and the output is drawn where the object was, with its alpha and blend mode.
// A filter serves one object. Cached, the output is kept and drawn again (following the
// object when it moves) until clearCache() or a change of the filter's parameters.
class FragmentFilter : public INumericProperties {
public:
    ~FragmentFilter() override;

    void render(RenderContext& context, DisplayObject& object);

    void cache();
    // The cached output is drawn again on the next frame.
    void clearCache();
    bool isCached() const { return _cached; }

    // Pixels the filter draws beyond the object's bounds on each side.
    virtual float padding() const { return 0; }
    // Turns the input (the object, or the previous filter's output) into the output.
    virtual FilterImage process(render::Painter& painter, const FilterImage& input) = 0;

    std::optional<double> numericProperty(std::string_view) const override { return std::nullopt; }
    bool setNumericProperty(std::string_view, double) override { return false; }

protected:
    // A parameter changed: a cached output is out of date.
    void changed() { _cacheValid = false; }

private:
    void drawOutput(RenderContext& context, const Matrix& adjust) const;

    FilterTarget _input;
    FilterImage _output;
    Rect _outputRect;
    Matrix _outputMatrix;  // the object's matrix when the output was made
    const render::Painter* _outputPainter = nullptr;
    bool _cached = false;
    bool _cacheValid = false;
    bool _warnedSize = false;
};

}  // namespace platform::display
