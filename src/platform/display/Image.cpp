/*
 * Shows a texture on a quad whose size may differ from the texture's. The ratio of the two sizes
 * places the picture in contentRect(), fillQuad() adds colour and texture coordinates, and
 * render() hands the quad to the painter. Hit tests scale the other way, from the quad into the
 * pixel area.
 */
#include "platform/display/Image.h"

#include <array>

namespace platform::display {

namespace {

// How far the image stretches its texture along one axis. Most images show their
// texture at its own size, and then the division, whose answer is exactly 1, is skipped.
float stretch(float size, float textureSize) {
    if (size == textureSize && textureSize > 0) return 1;
    // A texture without size gives 0 instead of a division by zero.
    return textureSize > 0 ? size / textureSize : 0;
}

}  // namespace

// The base class is initialised first, so the size is read before the pointer is moved.
Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0), _texture(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    _texture = std::move(texture);
    drawStateChanged();
}

void Image::setSmoothing(bool value) {
    if (value == _smoothing) return;
    _smoothing = value;
    drawStateChanged();
}

void Image::readjustSize() {
    if (_texture)
        Quad::readjustSize(_texture->width(), _texture->height());
    else
        Quad::readjustSize(0, 0);
}

DisplayObject* Image::hitTest(Point local) {
    DisplayObject* hit = Quad::hitTest(local);
    if (!hit || !_hitArea || quadWidth() <= 0 || quadHeight() <= 0) return hit;
    // On a quad 200 wide with an area 100 wide, x = 50 is looked up at 25.
    const float x = local.x * _hitArea->width() / quadWidth();
    const float y = local.y * _hitArea->height() / quadHeight();
    return _hitArea->hitTest(x, y) ? this : nullptr;
}

Rect Image::contentRect() const {
    if (!_texture) return Rect{};
    // The picture inside the frame, stretched with the image.
    const Texture& t = *_texture;
    const float sx = stretch(quadWidth(), t.width());
    const float sy = stretch(quadHeight(), t.height());
    Rect content{0, 0, t.contentWidth() * sx, t.contentHeight() * sy};
    if (t.frame()) {
        // A frame x of -5 at a stretch of 2 puts the picture at 10.
        content.x = -t.frame()->x * sx;
        content.y = -t.frame()->y * sy;
    }
    return content;
}

void Image::fillQuad(const RenderContext& context, render::QuadDraw& quad) const {
    fillVertices(context, quad, contentRect(), color());
    // The texture is used unchecked here; render() returns earlier when there is none.
    const std::array<Point, 4>& uv = _texture->rootCornerUVs();
    for (size_t i = 0; i < 4; ++i) {
        quad.vertices[i].u = uv[i].x;
        quad.vertices[i].v = uv[i].y;
    }
    quad.smoothing = _smoothing;
}

void Image::render(RenderContext& context) {
    if (!_texture) return;
    const render::GpuTexture* gpu = _texture->gpuTexture(context.painter);
    if (!gpu) return;
    render::QuadDraw quad;
    fillQuad(context, quad);
    quad.texture = gpu;
    context.painter.drawQuad(quad);
    ++context.objectsDrawn;
}

}  // namespace platform::display
