#include "platform/render/Painter.h"

#include "platform/core/Error.h"

namespace platform::render {

Matrix Matrix::operator*(const Matrix& r) const {
    Matrix m;
    m.a = a * r.a + c * r.b;
    m.b = b * r.a + d * r.b;
    m.c = a * r.c + c * r.d;
    m.d = b * r.c + d * r.d;
    m.tx = a * r.tx + c * r.ty + tx;
    m.ty = b * r.tx + d * r.ty + ty;
    return m;
}

void Matrix::transformPoint(float x, float y, float& outX, float& outY) const {
    outX = a * x + c * y + tx;
    outY = b * x + d * y + ty;
}

void Painter::pushMask(std::function<void()>) {
    throw core::Error("this painter cannot draw stencil masks");
}

void Painter::popMask() {
    throw core::Error("this painter cannot draw stencil masks");
}

Matrix Matrix::inverted() const {
    const float det = a * d - b * c;
    if (det == 0) return Matrix{0, 0, 0, 0, -tx, -ty};
    Matrix m;
    m.a = d / det;
    m.b = -b / det;
    m.c = -c / det;
    m.d = a / det;
    m.tx = (c * ty - d * tx) / det;
    m.ty = (b * tx - a * ty) / det;
    return m;
}

}  // namespace platform::render
