/*
 * Holds the fallback for painters without stencil masks, which throws, and the inverse of a 2D
 * affine transform.
 */
#include "platform/render/Painter.h"

#include "platform/core/Error.h"

namespace platform::render {

// NOLINTNEXTLINE(performance-unnecessary-value-param): painters that draw masks keep them
void Painter::pushMask(std::function<void()>) {
    throw core::Error("this painter cannot draw stencil masks");
}

void Painter::popMask() {
    throw core::Error("this painter cannot draw stencil masks");
}

Matrix Matrix::inverted() const {
    const float det = a * d - b * c;
    // A scale of 0 on either axis cannot be undone; this result sends every point to (-tx, -ty)
    // rather than dividing by zero.
    if (det == 0) return Matrix{0, 0, 0, 0, -tx, -ty};
    Matrix m;
    m.a = d / det;
    m.b = -b / det;
    m.c = -c / det;
    m.d = a / det;
    // The offset is undone through the inverted linear part: with a = d = 2 and tx = 10, det is 4
    // and the new tx is -20 / 4 = -5.
    m.tx = (c * ty - d * tx) / det;
    m.ty = (b * tx - a * ty) / det;
    return m;
}

}  // namespace platform::render
