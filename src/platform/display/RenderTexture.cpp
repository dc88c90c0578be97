/*
 * Lets display objects be drawn into a GPU texture by borrowing the painter's render target.
 * Drawing runs between begin() and end(), which count nesting so that only the outermost pair
 * switches the target and puts the previous one back. clear() follows the same depth count, and
 * dispose() refuses to run while it is above zero.
 */
#include "platform/display/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Error.h"
#include "platform/display/DisplayObject.h"

namespace platform::display {

RenderTexture::RenderTexture(render::Painter& painter, float width, float height, bool persistent,
                             float scale)
    : _painter(painter), _width(width), _height(height), _scale(scale), _persistent(persistent) {
    // Written as a negation so that NaN is refused too.
    if (!(scale > 0)) throw core::Error("RenderTexture: scale " + std::to_string(scale) + " is not positive");
    const int limit = std::min(MAX_SIDE, painter.maxTextureSize());
    // Partial pixels round up: 100.2 points at scale 2 make 201 pixels. The range check is done in
    // double, before the casts to int, so a huge size cannot overflow.
    const double pixelsWide = std::ceil(static_cast<double>(width) * scale);
    const double pixelsHigh = std::ceil(static_cast<double>(height) * scale);
    if (!(pixelsWide >= 1 && pixelsHigh >= 1 && pixelsWide <= limit && pixelsHigh <= limit))
        throw core::Error("RenderTexture: " + std::to_string(width) + "x" + std::to_string(height) +
                          " points at scale " + std::to_string(scale) +
                          " is not possible; sides must be 1 to " + std::to_string(limit) + " pixels");
    _gpu = painter.createRenderTarget(static_cast<int>(pixelsWide), static_cast<int>(pixelsHigh));
    _texture = Texture::fromGpuTexture(_gpu, painter, scale);
}

RenderTexture::~RenderTexture() = default;

render::GpuTexture& RenderTexture::target(const char* operation) const {
    if (!_gpu) throw core::Error(std::string("RenderTexture::") + operation + ": the texture was disposed");
    return *_gpu;
}

void RenderTexture::begin() {
    // Throws before the depth changes, so a failed begin() needs no end().
    render::GpuTexture& gpu = target("draw");
    if (_depth++ > 0) return;
    _previous = _painter.renderTarget();
    _painter.setRenderTarget(&gpu, !_persistent);
}

void RenderTexture::end() {
    if (--_depth > 0) return;
    // Restored without clearing, so what was already drawn there stays.
    _painter.setRenderTarget(_previous, false);
    _previous = nullptr;
}

void RenderTexture::draw(DisplayObject& object, const std::optional<Matrix>& matrix, float alpha) {
    begin();
    try {
        RenderContext context(_painter);
        // The matrix yields points and the scale then makes pixels: at scale 2, point (10, 5)
        // lands on pixel (20, 10).
        context.matrix = Matrix{_scale, 0, 0, _scale, 0, 0} * matrix.value_or(object.transformationMatrix());
        context.alpha = std::clamp(alpha, 0.0f, 1.0f) * object.alpha();
        context.blendMode = object.blendMode().value_or(render::BlendMode::Normal);
        object.renderWithEffects(context);
    } catch (...) {
        // Depth and target must be restored before the exception leaves, or later draws would
        // count as nested.
        end();
        throw;
    }
    end();
}

void RenderTexture::drawBundled(const std::function<void()>& drawing) {
    begin();
    try {
        drawing();
    } catch (...) {
        end();
        throw;
    }
    end();
}

void RenderTexture::clear(uint32_t argb) {
    render::GpuTexture& gpu = target("clear");
    // Inside a draw the texture is already the target, and end() does the restoring.
    render::GpuTexture* const previous = _depth > 0 ? nullptr : _painter.renderTarget();
    if (_depth == 0) _painter.setRenderTarget(&gpu, true);
    if (argb >> 24 != 0) {
        // Replaces whatever is there, alpha included.
        const auto w = static_cast<float>(gpu.width());
        const auto h = static_cast<float>(gpu.height());
        // Colours are premultiplied: 0x80FF0000 gives a = 128/255, about 0.5, and r the same.
        const float a = static_cast<float>(argb >> 24) / 255.0f;
        const float r = static_cast<float>((argb >> 16) & 0xff) / 255.0f * a;
        const float g = static_cast<float>((argb >> 8) & 0xff) / 255.0f * a;
        const float b = static_cast<float>(argb & 0xff) / 255.0f * a;
        render::QuadDraw quad;
        quad.vertices = {
            render::QuadVertex{0, 0, 0, 0, r, g, b, a}, render::QuadVertex{w, 0, 1, 0, r, g, b, a},
            render::QuadVertex{0, h, 0, 1, r, g, b, a}, render::QuadVertex{w, h, 1, 1, r, g, b, a}};
        quad.blend = render::BlendMode::None;
        _painter.drawQuad(quad);
    } else if (_depth > 0) {
        // Binding again with the clear flag empties the texture in the middle of a draw; outside
        // one, the bind above has already done so.
        _painter.setRenderTarget(&gpu, true);
    }
    if (_depth == 0) _painter.setRenderTarget(previous, false);
}

void RenderTexture::dispose() {
    // A second call does nothing.
    if (!_texture) return;
    if (_depth > 0) throw core::Error("RenderTexture::dispose: not while drawing into it");
    _texture->dispose();
    _texture.reset();
    _gpu.reset();
}

}  // namespace platform::display
