/*
 * Records filled shapes and replays them through cairo. The current fill is copied into each
 * figure as it is added, so a later fill leaves earlier shapes unchanged. Bounds, hit tests and
 * drawing all walk the same list, and the version moves on when that list is extended or cleared.
 */
#include "platform/display/Graphics.h"

#include <cairo/cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/display/CairoMatrix.h"

namespace platform::display {

void Graphics::clear() {
    _shapes.clear();
    _filling = false;
    ++_version;
}

void Graphics::beginFill(uint32_t rgb, float alpha) {
    // Clamping first keeps the alpha within one byte: 0.5 rounds to 128, so red is stored as
    // 0x80ff0000.
    const auto a = static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    _fill = Fill{};
    _fill.argb = (a << 24) | (rgb & 0xffffff);
    _filling = true;
}

void Graphics::beginRadialGradientFill(std::vector<GradientStop> stops, float centerX, float centerY,
                                       float radius) {
    // The plain colour stays 0, because each stop carries its own colour and alpha.
    _fill = Fill{true, 0, std::move(stops), centerX, centerY, radius};
    _filling = true;
}

void Graphics::endFill() {
    _filling = false;
}

void Graphics::add(bool circle, const Rect& rect) {
    // A rejected shape leaves the version as it was, so it causes no redraw.
    if (!_filling || rect.width <= 0 || rect.height <= 0) return;
    _shapes.push_back(Figure{circle, rect, _fill});
    ++_version;
}

void Graphics::drawRect(float x, float y, float width, float height) {
    add(false, Rect{x, y, width, height});
}

void Graphics::drawCircle(float centerX, float centerY, float radius) {
    // A circle at (10, 10) with radius 4 is stored as the square 6, 6, 8, 8; contains() and
    // drawInto() work the centre and radius back out of it.
    add(true, Rect{centerX - radius, centerY - radius, 2 * radius, 2 * radius});
}

Rect Graphics::bounds() const {
    Rect all;
    for (const Figure& figure : _shapes) all = geometry::unite(all, figure.rect);
    return all;
}

bool Graphics::contains(Point p) const {
    for (const Figure& figure : _shapes) {
        const Rect& r = figure.rect;
        if (figure.circle) {
            const float radius = r.width / 2;
            const float dx = p.x - (r.x + radius);
            const float dy = p.y - (r.y + radius);
            // Points on the circle's edge count as inside, and the fill's alpha plays no part.
            if (dx * dx + dy * dy <= radius * radius) return true;
        } else if (geometry::contains(r, p.x, p.y)) {
            return true;
        }
    }
    return false;
}

void Graphics::drawInto(BitmapData& bitmap, const Matrix& m) const {
    cairo_matrix_t matrix;
    if (!toCairoMatrix(m, matrix)) return;
    cairo_t* cr = cairo_create(bitmap.surface());
    // Cairo ties a pattern to the matrix in force when it becomes the source, so setting the
    // matrix first keeps gradients in the shapes' own coordinates.
    cairo_set_matrix(cr, &matrix);
    for (const Figure& figure : _shapes) {
        const Fill& fill = figure.fill;
        if (fill.gradient) {
            // The negated test also catches a NaN radius. A figure skipped here still counts in
            // bounds() and contains().
            if (fill.stops.empty() || !(fill.radius > 0)) continue;
            cairo_pattern_t* pattern = cairo_pattern_create_radial(fill.centerX, fill.centerY, 0,
                                                                   fill.centerX, fill.centerY, fill.radius);
            for (const GradientStop& stop : fill.stops)
                cairo_pattern_add_color_stop_rgba(
                    pattern, std::clamp(static_cast<double>(stop.offset), 0.0, 1.0),
                    ((stop.argb >> 16) & 0xff) / 255.0, ((stop.argb >> 8) & 0xff) / 255.0,
                    (stop.argb & 0xff) / 255.0, (stop.argb >> 24) / 255.0);
            cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
            cairo_set_source(cr, pattern);
            // The context holds its own reference to the pattern, so this gives up just the local
            // one.
            cairo_pattern_destroy(pattern);
        } else {
            cairo_set_source_rgba(cr, ((fill.argb >> 16) & 0xff) / 255.0, ((fill.argb >> 8) & 0xff) / 255.0,
                                  (fill.argb & 0xff) / 255.0, (fill.argb >> 24) / 255.0);
        }
        const Rect& r = figure.rect;
        if (figure.circle) {
            // Without a new sub-path, cairo_arc would draw a line from any current point to the
            // arc's start.
            cairo_new_sub_path(cr);
            cairo_arc(cr, r.x + r.width / 2, r.y + r.height / 2, r.width / 2, 0, 2 * M_PI);
        } else {
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        }
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    bitmap.markDirty();
}

}  // namespace platform::display
