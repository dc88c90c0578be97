/*
 * Wraps cairo in a small drawing kit: colours, a chainable path builder, shaded fills, shadows,
 * silhouettes, and output as PNG or JPEG. Canvas calls add to the current path until fill, stroke
 * or tube paints it and leaves it empty for the next shape. The functions that take a callback set
 * up a drawing context, run the callback on it and then combine or encode the result. cairo errors
 * gather in the context and are turned into exceptions by checkStatus.
 */
#include "Drawing.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/core/Error.h"

namespace content::drawing {

using platform::core::Error;

namespace {

constexpr double PI = std::numbers::pi;

void setSource(cairo_t* cr, const Colour& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void addStop(cairo_pattern_t* pattern, double offset, const Colour& c) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}

// One box pass along rows (`step` 4, `lineStep` the stride) or columns (`step` the stride,
// `lineStep` 4) of a premultiplied ARGB picture, each channel apart.
void boxPass(uint8_t* data, int lines, int length, int step, int lineStep, int radius,
             std::vector<int>& scratch) {
    // A running sum makes the cost per pixel independent of the radius. Pixels beyond the ends
    // count as 0, so shapes fade out at the border. With radius 1 the row 90, 0, 0 becomes 30, 30,
    // 0.
    const int window = 2 * radius + 1;
    scratch.resize(static_cast<size_t>(length) * 4);
    for (int line = 0; line < lines; ++line) {
        uint8_t* base = data + static_cast<ptrdiff_t>(line) * lineStep;
        for (int channel = 0; channel < 4; ++channel) {
            const auto at = [&](int i) -> int {
                if (i < 0 || i >= length) return 0;
                return base[static_cast<ptrdiff_t>(i) * step + channel];
            };
            int sum = 0;
            for (int i = -radius; i <= radius; ++i) sum += at(i);
            for (int i = 0; i < length; ++i) {
                // Adding half the window rounds to the nearest value. The result waits in scratch,
                // because the window still has to read the original value of pixels already
                // passed. Equal treatment of the channels keeps colour at or below alpha, as
                // premultiplied pixels require.
                scratch[static_cast<size_t>(i) * 4 + channel] = (sum + window / 2) / window;
                sum += at(i + radius + 1) - at(i - radius);
            }
        }
        for (int i = 0; i < length; ++i)
            for (int channel = 0; channel < 4; ++channel)
                base[static_cast<ptrdiff_t>(i) * step + channel] =
                    static_cast<uint8_t>(scratch[static_cast<size_t>(i) * 4 + channel]);
    }
}

}  // namespace

Colour Colour::parse(const std::string& text, const std::string& where) {
    const bool shortForm = text.size() == 7, longForm = text.size() == 9;
    if (text.empty() || text[0] != '#' || !(shortForm || longForm) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw Error(where + ": \"" + text + "\" is not a colour \"#rrggbb\" or \"#rrggbbaa\"");
    // The digits were checked above, so stoi cannot fail here. "#ff800040" gives red 1, green
    // 128/255, blue 0 and alpha 64/255.
    const auto channel = [&](size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16) / 255.0; };
    return {channel(1), channel(3), channel(5), longForm ? channel(7) : 1.0};
}

// Moves each channel the given share of the way to white: 0.2 with amount 0.25 becomes 0.4. Alpha
// is kept, as it is in darker().
Colour Colour::lighter(double amount) const {
    return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
}

Colour Colour::darker(double amount) const {
    return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a};
}

// Blends alpha too. t is not clamped: 0 gives this colour and 1 the other.
Colour Colour::mix(const Colour& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

Canvas& Canvas::rect(double x, double y, double width, double height, double radius) {
    // The radius is held to half the shorter side: a box of 40 by 10 with radius 8 gets 5, and its
    // ends become half circles.
    const double r = std::min({radius, width / 2, height / 2});
    if (r <= 0) {
        cairo_rectangle(_cr, x, y, width, height);
        return *this;
    }
    // Starting a new sub-path stops cairo from joining the first arc to the current point. The
    // arcs then run clockwise from the top right, and cairo adds the straight sides between them.
    cairo_new_sub_path(_cr);
    cairo_arc(_cr, x + width - r, y + r, r, -PI / 2, 0);
    cairo_arc(_cr, x + width - r, y + height - r, r, 0, PI / 2);
    cairo_arc(_cr, x + r, y + height - r, r, PI / 2, PI);
    cairo_arc(_cr, x + r, y + r, r, PI, 3 * PI / 2);
    cairo_close_path(_cr);
    return *this;
}

Canvas& Canvas::ellipse(double cx, double cy, double rx, double ry) {
    // A zero radius would give a scale that cannot be inverted, which puts the context into an
    // error state. The path is left as it was.
    if (rx <= 0 || ry <= 0) return *this;
    cairo_new_sub_path(_cr);
    cairo_save(_cr);
    cairo_translate(_cr, cx, cy);
    cairo_scale(_cr, rx, ry);
    cairo_arc(_cr, 0, 0, 1, 0, 2 * PI);
    // The path keeps its points in device space, so undoing the scale leaves the ellipse alone but
    // lets a later outline have an even width.
    cairo_restore(_cr);
    cairo_close_path(_cr);
    return *this;
}

Canvas& Canvas::polygon(const std::vector<Point>& points) {
    for (size_t i = 0; i < points.size(); ++i)
        if (i == 0)
            cairo_move_to(_cr, points[i].x, points[i].y);
        else
            cairo_line_to(_cr, points[i].x, points[i].y);
    if (!points.empty()) cairo_close_path(_cr);
    return *this;
}

Canvas& Canvas::ring(double cx, double cy, double outer, double inner) {
    // Both circles run the same way round, so the default winding rule would fill the hole. fill()
    // sets the rule back once the ring is painted.
    cairo_set_fill_rule(_cr, CAIRO_FILL_RULE_EVEN_ODD);
    circle(cx, cy, outer);
    return circle(cx, cy, inner);
}

Canvas& Canvas::star(double cx, double cy, double outer, double inner, int points) {
    std::vector<Point> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // The first corner points straight up, and outer and inner corners alternate. Five points
        // give ten corners 36 degrees apart.
        const double angle = -PI / 2 + i * PI / points;
        const double radius = i % 2 == 0 ? outer : inner;
        corners.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return polygon(corners);
}

Canvas& Canvas::moveTo(double x, double y) {
    cairo_move_to(_cr, x, y);
    return *this;
}

Canvas& Canvas::lineTo(double x, double y) {
    cairo_line_to(_cr, x, y);
    return *this;
}

Canvas& Canvas::curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
    cairo_curve_to(_cr, x1, y1, x2, y2, x3, y3);
    return *this;
}

Canvas& Canvas::arc(double cx, double cy, double r, double from, double to) {
    cairo_arc(_cr, cx, cy, r, from, to);
    return *this;
}

Canvas& Canvas::close() {
    cairo_close_path(_cr);
    return *this;
}

void Canvas::fill(const Style& style) {
    double x0, y0, x1, y1;
    // The gradients are laid out on the path's own extents, so the light comes from the upper left
    // at any size. A box from (0, 0) to (100, 50) gets a linear gradient from (0, 0) to (45, 50).
    // A path without width falls through to the flat colour.
    cairo_path_extents(_cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* paint = nullptr;
    const Colour& c = style.colour;
    if (style.shade == Shade::Linear && x1 > x0) {
        paint = cairo_pattern_create_linear(x0, y0, x0 + (x1 - x0) * 0.45, y1);
        addStop(paint, 0, c.lighter(0.28));
        addStop(paint, 0.45, c);
        addStop(paint, 1, c.darker(0.32));
    } else if (style.shade == Shade::Radial && x1 > x0) {
        const double w = x1 - x0, h = y1 - y0;
        const double cx = x0 + w * 0.38, cy = y0 + h * 0.34;
        paint = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::hypot(w, h) * 0.62);
        addStop(paint, 0, c.lighter(0.45));
        addStop(paint, 0.35, c);
        addStop(paint, 1, c.darker(0.4));
    } else {
        paint = cairo_pattern_create_rgba(c.r, c.g, c.b, c.a);
    }
    cairo_set_source(_cr, paint);
    cairo_fill_preserve(_cr);
    // The context holds its own reference to the pattern, so this one can go at once.
    cairo_pattern_destroy(paint);
    if (style.outline > 0) {
        setSource(_cr, style.outlineColour ? *style.outlineColour : c.darker(0.5));
        cairo_set_line_width(_cr, style.outline);
        cairo_set_line_join(_cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(_cr);
    }
    // The preserving calls above keep the path for the outline, so it has to be cleared here or it
    // would join the next shape.
    cairo_new_path(_cr);
    cairo_set_fill_rule(_cr, CAIRO_FILL_RULE_WINDING);
}

void Canvas::stroke(const Colour& colour, double width) {
    setSource(_cr, colour);
    cairo_set_line_width(_cr, width);
    cairo_set_line_cap(_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(_cr);
}

// Strokes one path three times, from wide to narrow, so that the earlier strokes show as edges of
// the later ones. Width 10 gives a dark stroke of 10, the colour at 7.2 and a light line of 2.2.
void Canvas::tube(const Colour& colour, double width) {
    cairo_set_line_cap(_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(_cr, CAIRO_LINE_JOIN_ROUND);
    setSource(_cr, colour.darker(0.5));
    cairo_set_line_width(_cr, width);
    cairo_stroke_preserve(_cr);
    setSource(_cr, colour);
    cairo_set_line_width(_cr, width * 0.72);
    cairo_stroke_preserve(_cr);
    cairo_save(_cr);
    cairo_translate(_cr, -width * 0.14, -width * 0.14);
    setSource(_cr, colour.lighter(0.45).withAlpha(0.8));
    cairo_set_line_width(_cr, width * 0.22);
    cairo_stroke(_cr);
    cairo_restore(_cr);
    cairo_new_path(_cr);
}

void Canvas::rotate(double degrees, double cx, double cy) {
    // cairo applies the last transform to the points first: the pivot moves to the origin, the
    // turn happens, and the pivot moves back. With y down a positive angle is clockwise, so 90
    // degrees about (10, 10) takes (20, 10) to (10, 20).
    cairo_translate(_cr, cx, cy);
    cairo_rotate(_cr, degrees * PI / 180);
    cairo_translate(_cr, -cx, -cy);
}

void blur(CairoSurface& picture, int radius) {
    if (radius <= 0) return;
    cairo_surface_flush(picture.get());
    uint8_t* data = cairo_image_surface_get_data(picture.get());
    const int stride = cairo_image_surface_get_stride(picture.get());
    const int width = picture.width(), height = picture.height();
    std::vector<int> scratch;
    // Three box passes come close to a Gaussian blur. Each spreads by the radius, so radius 4
    // reaches up to 12 pixels.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(data, height, width, 4, stride, radius, scratch);
        boxPass(data, width, height, stride, 4, radius, scratch);
    }
    // The pixels were changed behind cairo's back; this tells it to drop anything it has cached,
    // as the flush above finished its pending drawing.
    cairo_surface_mark_dirty(picture.get());
}

void paintWithShadow(cairo_t* target, int width, int height, const Shadow& shadow,
                     const std::function<void(cairo_t*)>& draw) {
    CairoSurface picture(width, height);
    cairo_t* cr = cairo_create(picture.get());
    try {
        draw(cr);
    } catch (...) {
        cairo_destroy(cr);
        throw;
    }
    // Stays outside the try block: checkStatus destroys the context before it throws, and the
    // handler would destroy it a second time.
    checkStatus(cr, "a shadowed shape");
    cairo_destroy(cr);

    CairoSurface shade(width, height);
    cairo_t* sc = cairo_create(shade.get());
    setSource(sc, shadow.colour);
    // Only the picture's alpha counts here: it lets the shadow colour through, shifted by the
    // offset. The shade has the picture's size, so a shadow that reaches beyond it is cut off.
    cairo_mask_surface(sc, picture.get(), shadow.dx, shadow.dy);
    cairo_destroy(sc);
    blur(shade, shadow.blur);

    cairo_save(target);
    cairo_set_source_surface(target, shade.get(), 0, 0);
    cairo_paint(target);
    cairo_set_source_surface(target, picture.get(), 0, 0);
    cairo_paint(target);
    cairo_restore(target);
}

void paintSilhouette(cairo_t* target, const Colour& colour, const std::function<void(cairo_t*)>& draw) {
    // The callback draws into a temporary group whose colours are ignored. Its alpha alone becomes
    // the mask, so half-clear parts stay half clear in the one colour.
    cairo_push_group(target);
    draw(target);
    cairo_pattern_t* shape = cairo_pop_group(target);
    cairo_save(target);
    setSource(target, colour);
    cairo_mask(target, shape);
    cairo_restore(target);
    cairo_pattern_destroy(shape);
}

// On failure this destroys the context, so the caller must not touch it again; on success the
// caller still owns it.
void checkStatus(cairo_t* cr, const std::string& what) {
    const cairo_status_t status = cairo_status(cr);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr);
        throw Error(what + " cannot be drawn: " + cairo_status_to_string(status));
    }
}

std::vector<uint8_t> jpeg(const CairoSurface& picture, int quality) {
    cairo_surface_flush(picture.get());
    const unsigned char* data = cairo_image_surface_get_data(picture.get());
    const int stride = cairo_image_surface_get_stride(picture.get());
    const int width = picture.width(), height = picture.height();
    // cairo keeps premultiplied BGRA words; an opaque picture only changes its order.
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            uint8_t* out = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            // Shifting whole words works in either byte order: 0xFF336699 gives 0x33, 0x66, 0x99.
            // Alpha is dropped, so clear pixels come out black.
            out[0] = static_cast<uint8_t>(row[x] >> 16);
            out[1] = static_cast<uint8_t>(row[x] >> 8);
            out[2] = static_cast<uint8_t>(row[x]);
        }
    }
    std::vector<uint8_t> bytes;
    const auto write = [](void* context, void* chunk, int size) {
        auto* out = static_cast<std::vector<uint8_t>*>(context);
        const auto* begin = static_cast<const uint8_t*>(chunk);
        out->insert(out->end(), begin, begin + size);
    };
    if (stbi_write_jpg_to_func(write, &bytes, width, height, 3, rgb.data(), quality) == 0)
        throw Error("a picture cannot be written as JPEG");
    return bytes;
}

std::vector<uint8_t> drawPng(int width, int height, const std::string& what,
                             const std::function<void(Canvas&)>& draw) {
    CairoSurface surface(width, height);
    cairo_t* cr = cairo_create(surface.get());
    try {
        Canvas canvas(cr);
        draw(canvas);
    } catch (...) {
        cairo_destroy(cr);
        throw;
    }
    // Outside the try block for the same reason as in paintWithShadow.
    checkStatus(cr, "the " + what);
    cairo_destroy(cr);
    return surface.png();
}

}  // namespace content::drawing
