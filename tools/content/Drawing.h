#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CairoSurface.h"

// The drawing vocabulary of the content tools: colours that shade themselves, shapes
// filled with a light from the upper left and outlined a shade darker, tubes for ropes,
// rods and handles, and soft shadows and blurs on finished pictures. Every drawn object,
// icon and character of the demo content is made of these.
namespace content::drawing {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    // "#rrggbb" or "#rrggbbaa"; fails with a core::Error naming `where`.
    static Colour parse(const std::string& text, const std::string& where = "a colour");
    // Towards white or black by `amount` (0 to 1); the alpha stays.
    Colour lighter(double amount) const;
    Colour darker(double amount) const;
    Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    Colour mix(const Colour& other, double t) const;
};

// How a fill is lit: evenly, by a gradient across the shape from its upper left, or as a
// rounded body with a highlight up and left of its middle.
enum class Shade { Flat, Linear, Radial };

struct Style {
    Colour colour;
    Shade shade = Shade::Linear;
    // The outline's width (0 for none) and colour (by default the fill's, darkened).
    double outline = 0;
    std::optional<Colour> outlineColour;
};

// A lit fill with an outline of `outline` pixels.
inline Style lit(const Colour& colour, double outline = 1.5) {
    return {colour, Shade::Linear, outline, std::nullopt};
}
inline Style round(const Colour& colour, double outline = 1.5) {
    return {colour, Shade::Radial, outline, std::nullopt};
}
inline Style flat(const Colour& colour, double outline = 0) {
    return {colour, Shade::Flat, outline, std::nullopt};
}

struct Point {
    double x, y;
};

// A cairo context with the vocabulary's paths and paints. Path calls add to the current
// path; a paint call paints it and clears it.
class Canvas {
public:
    explicit Canvas(cairo_t* cr) : _cr(cr) {}
    cairo_t* cr() const { return _cr; }

    Canvas& rect(double x, double y, double width, double height, double radius = 0);
    Canvas& ellipse(double cx, double cy, double rx, double ry);
    Canvas& circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }
    Canvas& polygon(const std::vector<Point>& points);
    // A ring between two radii, filled by the even-odd rule.
    Canvas& ring(double cx, double cy, double outer, double inner);
    // A star of `points` tips between two radii, the first tip straight up.
    Canvas& star(double cx, double cy, double outer, double inner, int points);
    Canvas& moveTo(double x, double y);
    Canvas& lineTo(double x, double y);
    Canvas& curveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    Canvas& arc(double cx, double cy, double r, double from, double to);
    Canvas& close();

    // Fills the current path as `style` lights it over the path's extents, then outlines it.
    void fill(const Style& style);
    // Strokes the current path with round ends and joins.
    void stroke(const Colour& colour, double width);
    // Strokes the current path as a round rod: a dark rim, the colour, and a light line
    // along its upper edge.
    void tube(const Colour& colour, double width);

    void save() { cairo_save(_cr); }
    void restore() { cairo_restore(_cr); }
    void translate(double x, double y) { cairo_translate(_cr, x, y); }
    // Degrees, clockwise, about (cx, cy).
    void rotate(double degrees, double cx, double cy);
    void scale(double x, double y) { cairo_scale(_cr, x, y); }

private:
    cairo_t* _cr;
};

// A soft shadow: the picture's outline in `colour`, blurred by `blur` pixels and moved
// by (dx, dy).
struct Shadow {
    double dx = 4, dy = 6;
    int blur = 6;
    Colour colour{0, 0, 0, 0.45};
};

// Blurs a picture in place: three box passes of `radius` pixels along each axis, every
// channel alike, in whole numbers so that a picture always blurs to the same bytes.
void blur(CairoSurface& picture, int radius);
// Draws `draw` onto `target` with a soft shadow under it. `draw` paints into a picture of
// `width` by `height`, placed at the target's origin.
void paintWithShadow(cairo_t* target, int width, int height, const Shadow& shadow,
                     const std::function<void(cairo_t*)>& draw);
// Paints what `draw` paints, in `colour` only (the picture's alpha as a mask).
void paintSilhouette(cairo_t* target, const Colour& colour, const std::function<void(cairo_t*)>& draw);
// Fails with a core::Error naming `what` when cairo reports a fault on `cr`.
void checkStatus(cairo_t* cr, const std::string& what);
// An opaque picture as JPEG bytes of `quality` (1 to 100); the alpha is dropped.
std::vector<uint8_t> jpeg(const CairoSurface& picture, int quality);
// A picture of `width` by `height` drawn by `draw`, as PNG bytes; `what` names it in a fault.
std::vector<uint8_t> drawPng(int width, int height, const std::string& what,
                             const std::function<void(Canvas&)>& draw);

}  // namespace content::drawing
