/*
 * Draws an object into an offscreen texture, passes that through the filter's process() and draws
 * the result where the object would have appeared. The texture is sized in whole target pixels
 * from the transformed bounds plus padding. The result is remembered with the rectangle, matrix
 * and painter it was made for, so a cached filter can redraw it under a new matrix without running
 * the passes again.
 */
#include "platform/display/FragmentFilter.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/display/DisplayObject.h"

namespace platform::display {

render::GpuTexture& FilterTarget::get(render::Painter& painter, int width, int height) {
    if (!_texture || _painter != &painter || _texture->width() != width || _texture->height() != height) {
        // The old texture goes first, so the two do not exist side by side. A reference returned
        // earlier ends here.
        _texture.reset();
        _texture = painter.createRenderTarget(width, height);
        _painter = &painter;
    }
    return *_texture;
}

void FilterTarget::release() {
    _texture.reset();
    _painter = nullptr;
}

void drawFilterPass(render::Painter& painter, render::GpuTexture& target, const render::GpuTexture& source,
                    const render::ShaderEffect* effect) {
    // The target stays bound afterwards; restoring the previous one is up to the caller, as
    // render() does.
    painter.setRenderTarget(&target, true);
    const auto w = static_cast<float>(target.width());
    const auto h = static_cast<float>(target.height());
    render::QuadDraw quad;
    // Texture coordinates run from 0 to 1, so a source of another size is scaled to fill the
    // target.
    quad.vertices = {render::QuadVertex{0, 0, 0, 0}, render::QuadVertex{w, 0, 1, 0},
                     render::QuadVertex{0, h, 0, 1}, render::QuadVertex{w, h, 1, 1}};
    quad.texture = &source;
    quad.blend = render::BlendMode::None;
    quad.effect = effect;
    painter.drawQuad(quad);
}

FragmentFilter::~FragmentFilter() = default;

void FragmentFilter::cache() {
    _cached = true;
    // Calling this again also drops a kept output, so the next render() makes a new one.
    _cacheValid = false;
}

void FragmentFilter::clearCache() {
    _cacheValid = false;
}

void FragmentFilter::render(RenderContext& context, DisplayObject& object) {
    render::Painter& painter = context.painter;
    if (_cached && _cacheValid && _outputPainter == &painter && _output.texture) {
        // Undoes the matrix the output was made with, then applies the current one: made at x 100
        // and now at 130, it is drawn 30 further right.
        drawOutput(context, context.matrix * _outputMatrix.inverted());
        return;
    }
    const Rect bounds = geometry::transformRect(context.matrix, object.getBounds(&object));
    const float pad = std::ceil(std::max(0.0f, padding()));
    // Edges are rounded outwards to whole pixels. With x 10.4, width 20 and padding 2, left is 8,
    // the right edge is 33 and the width 25.
    const int left = static_cast<int>(std::floor(bounds.x - pad));
    const int top = static_cast<int>(std::floor(bounds.y - pad));
    const int width = static_cast<int>(std::ceil(bounds.x + bounds.width + pad)) - left;
    const int height = static_cast<int>(std::ceil(bounds.y + bounds.height + pad)) - top;
    // The bounds need their own test, since padding alone would give an empty object a positive
    // size.
    if (width <= 0 || height <= 0 || geometry::isEmpty(bounds)) return;
    if (width > painter.maxTextureSize() || height > painter.maxTextureSize()) {
        // Too big to filter: shown as it is rather than not at all.
        if (!_warnedSize) {
            core::Log::warning("A filtered object of " + std::to_string(width) + "x" +
                               std::to_string(height) +
                               " pixels exceeds the painter's texture limit; it is drawn unfiltered");
            _warnedSize = true;
        }
        object.render(context);
        return;
    }

    render::GpuTexture* const previous = painter.renderTarget();
    render::GpuTexture& input = _input.get(painter, width, height);
    painter.setRenderTarget(&input, true);
    RenderContext inner(painter);
    // Shifts the top-left corner of the padded area to the texture's origin. Alpha and blend mode
    // are not handed to `inner`; drawOutput() applies them once, to the finished picture.
    inner.matrix = Matrix{1, 0, 0, 1, static_cast<float>(-left), static_cast<float>(-top)} * context.matrix;
    try {
        object.render(inner);
        _output = process(painter, FilterImage{&input, width, height});
    } catch (...) {
        // Later drawing must not land in the filter's texture, so the caller's target is bound
        // again before the exception goes on.
        painter.setRenderTarget(previous, false);
        throw;
    }
    painter.setRenderTarget(previous, false);
    context.objectsDrawn += inner.objectsDrawn;

    // The output is placed over the input's area; the size reported by process() is not read here.
    _outputRect = Rect{static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                       static_cast<float>(height)};
    _outputMatrix = context.matrix;
    _outputPainter = &painter;
    _cacheValid = true;
    drawOutput(context, Matrix{});
}

void FragmentFilter::drawOutput(RenderContext& context, const Matrix& adjust) const {
    if (!_output.texture) return;
    drawWholeTexture(context.painter, *_output.texture, _outputRect, adjust, context.alpha,
                     context.blendMode);
    ++context.objectsDrawn;
}

}  // namespace platform::display
