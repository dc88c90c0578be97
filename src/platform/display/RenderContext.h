#pragma once

#include "platform/display/Geometry.h"
#include "platform/render/Painter.h"

namespace platform::display {

// The state of one draw walk: the painter, and the transform, alpha and blend mode that
// apply to the object being drawn. Containers save and restore it around each child on
// the call stack, so a frame allocates nothing for the walk itself.
struct RenderContext {
    explicit RenderContext(render::Painter& target) : painter(target) {}

    render::Painter& painter;
    Matrix matrix;
    float alpha = 1;
    render::BlendMode blendMode = render::BlendMode::Normal;
    int objectsDrawn = 0;
};

// Draws the whole of `texture` over `area` (in the coordinates `matrix` maps to the target).
void drawWholeTexture(render::Painter& painter, const render::GpuTexture& texture, const Rect& area,
                      const Matrix& matrix, float alpha, render::BlendMode blend);

}  // namespace platform::display
