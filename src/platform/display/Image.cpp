#include "platform/display/Image.h"

#include <array>

namespace platform::display {

Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0), _texture(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    _texture = std::move(texture);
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
    const float x = local.x * _hitArea->width() / quadWidth();
    const float y = local.y * _hitArea->height() / quadHeight();
    return _hitArea->hitTest(x, y) ? this : nullptr;
}

void Image::render(RenderContext& context) {
    if (!_texture) return;
    const render::GpuTexture* gpu = _texture->gpuTexture(context.painter);
    if (!gpu) return;
    // The picture inside the frame, stretched with the image.
    const Texture& t = *_texture;
    const float sx = t.width() > 0 ? quadWidth() / t.width() : 0;
    const float sy = t.height() > 0 ? quadHeight() / t.height() : 0;
    Rect content{0, 0, t.contentWidth() * sx, t.contentHeight() * sy};
    if (t.frame()) {
        content.x = -t.frame()->x * sx;
        content.y = -t.frame()->y * sy;
    }
    render::QuadDraw quad;
    fillVertices(context, quad, content, color());
    const std::array<Point, 4>& uv = t.rootCornerUVs();
    for (size_t i = 0; i < 4; ++i) {
        quad.vertices[i].u = uv[i].x;
        quad.vertices[i].v = uv[i].y;
    }
    quad.texture = gpu;
    quad.smoothing = _smoothing;
    context.painter.drawQuad(quad);
    ++context.objectsDrawn;
}

}  // namespace platform::display
