/*
 * Masks its children by way of two textures: the mask is drawn into one, the children into the
 * other, and the mask is then blended over the children before the result goes to the caller's
 * target. Both textures cover just the mask's area on that target, in whole pixels. A still
 * container keeps the second texture and shows it again for as long as the area, matrix and
 * painter it was made with are the same.
 */
#include "platform/display/PixelMaskContainer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"

namespace platform::display {

namespace {

// The whole of `source` over the area (left, top, width x height) of the current target.
void drawTexture(RenderContext& context, const render::GpuTexture& source, const Rect& area, float alpha,
                 render::BlendMode blend) {
    drawWholeTexture(context.painter, source, area, context.matrix, alpha, blend);
}

}  // namespace

void PixelMaskContainer::setPixelMask(std::shared_ptr<DisplayObject> mask) {
    if (mask.get() == this) throw std::invalid_argument("setPixelMask: a container cannot be its own mask");
    _pixelMask = std::move(mask);
    _resultValid = false;
}

void PixelMaskContainer::setStill(bool value) {
    _still = value;
    _resultValid = false;
}

DisplayObject* PixelMaskContainer::hitTest(Point local) {
    if (_pixelMask) {
        // The point is taken back into the mask's own space, so a turned mask is tested against
        // its own rectangle and not the larger one around it.
        const Point inMask = geometry::transform(_pixelMask->transformationMatrix().inverted(), local);
        if (!geometry::contains(_pixelMask->getBounds(_pixelMask.get()), inMask.x, inMask.y)) return nullptr;
    }
    return DisplayObjectContainer::hitTest(local);
}

void PixelMaskContainer::render(RenderContext& context) {
    if (!_pixelMask) {
        DisplayObjectContainer::render(context);
        return;
    }
    render::Painter& painter = context.painter;
    const Matrix maskMatrix = context.matrix * _pixelMask->transformationMatrix();
    // Nothing shows outside the mask, so the mask's bounds are all that is drawn ...
    Rect area = geometry::transformRect(maskMatrix, _pixelMask->getBounds(_pixelMask.get()));
    // ... and what the mask's filter draws around them.
    if (const auto& filter = _pixelMask->filter()) {
        const float pad = std::ceil(std::max(0.0f, filter->padding()));
        area = Rect{area.x - pad, area.y - pad, area.width + 2 * pad, area.height + 2 * pad};
    }
    if (geometry::isEmpty(area) || numChildren() == 0) return;
    // Rounding outwards keeps partly covered edge pixels: x 10.3 and width 20.4 give left 10,
    // right 31 and width 21.
    const int left = static_cast<int>(std::floor(area.x));
    const int top = static_cast<int>(std::floor(area.y));
    const int width = static_cast<int>(std::ceil(area.x + area.width)) - left;
    const int height = static_cast<int>(std::ceil(area.y + area.height)) - top;
    if (width > painter.maxTextureSize() || height > painter.maxTextureSize()) {
        // Warns once per container, since this is reached again on every frame that is too large.
        if (!_warnedSize) {
            core::Log::warning("A pixel mask of " + std::to_string(width) + "x" + std::to_string(height) +
                               " pixels exceeds the painter's texture limit; the content is drawn unmasked");
            _warnedSize = true;
        }
        DisplayObjectContainer::render(context);
        return;
    }
    const Rect onTargetArea{static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                            static_cast<float>(height)};
    const Matrix& m = context.matrix;
    const Matrix& kept = _resultMatrix;
    // Alpha and blend mode are not compared because they are applied only when the result is put
    // on the target, so a still container can fade without a redraw.
    if (_still && _resultValid && _resultPainter == &painter && _resultLeft == left && _resultTop == top &&
        _resultWidth == width && _resultHeight == height && m.a == kept.a && m.b == kept.b && m.c == kept.c &&
        m.d == kept.d && m.tx == kept.tx && m.ty == kept.ty) {
        // A fresh context, as the result already holds the container's matrix and the area is in
        // target coordinates.
        RenderContext onTarget(painter);
        drawTexture(onTarget, _content.get(painter, width, height), onTargetArea, context.alpha,
                    context.blendMode);
        ++context.objectsDrawn;
        return;
    }
    // Moves the area's top left corner to the texture's origin, for mask and children alike, so
    // that their pixels line up.
    const Matrix shift{1, 0, 0, 1, static_cast<float>(-left), static_cast<float>(-top)};
    render::GpuTexture* const previous = painter.renderTarget();
    render::GpuTexture& content = _content.get(painter, width, height);
    // The old result is about to be overwritten; if drawing throws, the flag stays false and
    // half-drawn content is not shown as a result.
    _resultValid = false;
    render::GpuTexture& mask = _mask.get(painter, width, height);
    RenderContext inner(painter);
    try {
        painter.setRenderTarget(&mask, true);
        inner.matrix = shift * maskMatrix;
        _pixelMask->renderWithEffects(inner);

        painter.setRenderTarget(&content, true);
        inner.matrix = shift * context.matrix;
        DisplayObjectContainer::render(inner);
        // The content keeps as much of itself as the mask is opaque, everywhere.
        RenderContext plain(painter);
        drawTexture(plain, mask, Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, 1,
                    render::BlendMode::Mask);
    } catch (...) {
        // Without this the painter would go on drawing into this container's texture after the
        // exception.
        painter.setRenderTarget(previous, false);
        throw;
    }
    painter.setRenderTarget(previous, false);
    ++_maskRedraws;
    _resultValid = true;
    _resultPainter = &painter;
    _resultLeft = left;
    _resultTop = top;
    _resultWidth = width;
    _resultHeight = height;
    _resultMatrix = context.matrix;
    // The count takes in what was drawn for the mask and the children, and the result itself adds
    // one more below.
    context.objectsDrawn += inner.objectsDrawn;
    RenderContext onTarget(painter);
    drawTexture(onTarget, content, onTargetArea, context.alpha, context.blendMode);
    ++context.objectsDrawn;
}

void PixelMaskContainer::dispose() {
    // The kept result goes with its texture, so a later render has to draw it anew. The mask
    // object itself is not disposed here.
    _resultValid = false;
    _content.release();
    _mask.release();
    DisplayObjectContainer::dispose();
}

}  // namespace platform::display
