/*
 * Turns a rectangle into one textured quad: its four corners go through the matrix, and the
 * painter gets the result in a single draw.
 */
#include "platform/display/RenderContext.h"

namespace platform::display {

void drawWholeTexture(render::Painter& painter, const render::GpuTexture& texture, const Rect& area,
                      const Matrix& matrix, float alpha, render::BlendMode blend) {
    const float xs[4] = {area.x, area.x + area.width, area.x, area.x + area.width};
    const float ys[4] = {area.y, area.y, area.y + area.height, area.y + area.height};
    render::QuadDraw quad;
    for (size_t i = 0; i < 4; ++i) {
        render::QuadVertex& v = quad.vertices[i];
        matrix.transformPoint(xs[i], ys[i], v.x, v.y);
        // Corners run left to right, then down: corner 2 gets u 0 and v 1.
        v.u = i % 2 == 0 ? 0.0f : 1.0f;
        v.v = i < 2 ? 0.0f : 1.0f;
        v.r = v.g = v.b = v.a = alpha;
    }
    quad.texture = &texture;
    quad.blend = blend;
    painter.drawQuad(quad);
}

}  // namespace platform::display
