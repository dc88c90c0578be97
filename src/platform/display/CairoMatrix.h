#pragma once

#include <cairo/cairo.h>

#include <cmath>

#include "platform/render/Painter.h"

namespace platform::display {

// The display matrix as cairo's, or false when it cannot be drawn through: one that squeezes
// everything to nothing (a scale of 0 while a tween starts) or holds no number. Such a draw
// shows nothing, and cairo would only put the drawing into an error state, losing memory
// there (its own inversion check also lets a NaN through).
inline bool toCairoMatrix(const Matrix& m, cairo_matrix_t& out) {
    if (!std::isfinite(m.a) || !std::isfinite(m.b) || !std::isfinite(m.c) || !std::isfinite(m.d) ||
        !std::isfinite(m.tx) || !std::isfinite(m.ty))
        return false;
    cairo_matrix_init(&out, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_matrix_t inverse = out;
    return cairo_matrix_invert(&inverse) == CAIRO_STATUS_SUCCESS;
}

}  // namespace platform::display
