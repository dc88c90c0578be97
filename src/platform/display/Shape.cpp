/*
 * Draws vector graphics through a cached bitmap texture. Rendering reuses the texture while the
 * graphics' version is unchanged and the needed scale does not exceed the cached one; otherwise it
 * rasterises again and records area, version and scale together. Bounds and hits come straight
 * from the graphics, so they work before anything has been drawn.
 */
#include "platform/display/Shape.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {
// Sharper than the screen needs would only cost memory; this keeps redraws rare when
// a shape is tweened in scale.
float drawingScale(const Matrix& m) {
    const float scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    // Rounds up to quarter steps, with 0.25 as the least: a scale of 1.1 becomes 4.4 quarters,
    // then 5, so 1.25.
    return std::max(0.25f, std::ceil(scale * 4) / 4);
}
}  // namespace

Shape::Shape() = default;
Shape::~Shape() = default;

Rect Shape::getBounds(const DisplayObject* targetSpace) {
    const Rect local = _graphics.bounds();
    if (targetSpace == this) return local;
    return geometry::transformRect(getTransformationMatrix(targetSpace), local);
}

DisplayObject* Shape::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    return _graphics.contains(local) ? this : nullptr;
}

void Shape::render(RenderContext& context) {
    if (_graphics.empty()) return;
    const float scale = drawingScale(context.matrix);
    if (!(scale > 0) || !std::isfinite(scale)) return;  // squeezed to nothing: nothing shows
    if (!_texture || _drawnVersion != _graphics.version() || scale > _drawnScale) {
        if (_texture) _texture->dispose();
        _texture.reset();
        const Rect bounds = _graphics.bounds();
        // Whole pixels around the shapes, with a pixel for the anti-aliased rim.
        const float left = std::floor(bounds.x * scale) - 1;
        const float top = std::floor(bounds.y * scale) - 1;
        // With x 0.5, width 10 and scale 1.25 the edges fall at 0.625 and 13.125: left is -1, and
        // the width is 14 + 1 + 1 = 16 pixels.
        const int width = std::min(BitmapData::MAX_SIDE,
                                   static_cast<int>(std::ceil((bounds.x + bounds.width) * scale) + 1 - left));
        const int height = std::min(
            BitmapData::MAX_SIDE, static_cast<int>(std::ceil((bounds.y + bounds.height) * scale) + 1 - top));
        BitmapData bitmap(std::max(1, width), std::max(1, height));
        // The shift by -left and -top puts the area's corner on pixel 0,0, as a bitmap has no
        // negative coordinates.
        _graphics.drawInto(bitmap, Matrix{scale, 0, 0, scale, -left, -top});
        _texture = Texture::fromBitmapData(bitmap, scale);
        // Divided by the scale again, because the context's matrix is applied to this area when
        // drawing.
        _textureArea = Rect{left / scale, top / scale, _texture->width(), _texture->height()};
        _drawnVersion = _graphics.version();
        _drawnScale = scale;
    }
    const render::GpuTexture* gpu = _texture->gpuTexture(context.painter);
    if (!gpu) return;
    drawWholeTexture(context.painter, *gpu, _textureArea, context.matrix, context.alpha, context.blendMode);
    ++context.objectsDrawn;
}

void Shape::dispose() {
    if (_texture) _texture->dispose();
    _texture.reset();
    DisplayObject::dispose();
}

}  // namespace platform::display
