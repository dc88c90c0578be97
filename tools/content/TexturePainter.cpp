/*
 * Turns the JSON description of a texture into a painted cairo surface. paintTexture() reads the
 * size, sets the clip and offset, and hands the entries of "draw" to paintItem() in order, so
 * later ones lie over earlier ones. paintItem() handles erasing, blur and shadow around
 * drawShape(), which either builds a path for fillAndStroke() or passes an object or character to
 * drawFigure(). Bad fields throw an Error naming their place in the JSON, while cairo's own errors
 * collect in the context and are checked after drawing. One Painting, with the size and the icon
 * font, is shared by the items of a texture.
 */
#include "TexturePainter.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "Characters.h"
#include "Drawing.h"
#include "Objects.h"
#include "Pictograms.h"
#include "RoomScoreFont.h"
#include "platform/anim/JsonFields.h"
#include "platform/core/Error.h"

namespace content {

using drawing::Colour;
using platform::anim::JsonFields;
using platform::core::Error;

namespace {

// Applies to each side. At four bytes a pixel the largest surface takes 64 MiB, and a blurred or
// shadowed item needs another layer of the same size.
constexpr int MAX_SIDE = 4096;
// The upper limit for an item's own blur and for its shadow's blur alike.
constexpr int MAX_BLUR = 64;

// The type is checked first, so a wrong value is reported with its path and not as an exception of
// the JSON library.
Colour parseColour(const nlohmann::json& value, const std::string& path) {
    if (!value.is_string()) throw Error(path + ": a colour is a text \"#rrggbb\" or \"#rrggbbaa\"");
    return Colour::parse(value.get<std::string>(), path);
}

// A solid colour or a gradient; the caller destroys the pattern.
cairo_pattern_t* parsePaint(const nlohmann::json& value, const std::string& path) {
    // Whatever is not an object is treated as a colour, so a number or a list here is reported as
    // a bad colour.
    if (!value.is_object()) {
        const Colour c = parseColour(value, path);
        return cairo_pattern_create_rgba(c.r, c.g, c.b, c.a);
    }
    const JsonFields f(value, path);
    cairo_pattern_t* pattern = nullptr;
    // Reads a list of exactly `count` numbers. The callers index the result without further checks
    // and rely on that size.
    const auto numbers = [&](const char* key, size_t count) {
        const auto& list = f.array(key);
        std::vector<double> out;
        if (list.size() != count) f.fail(key, "must hold " + std::to_string(count) + " numbers");
        for (const auto& n : list) {
            if (!n.is_number()) f.fail(key, "must hold numbers");
            out.push_back(n.get<double>());
        }
        return out;
    };
    // The numbers go to cairo in its order: start and end point for "linear", and for "radial" the
    // centre and radius of the inner circle followed by those of the outer one. If both keys are
    // present, "linear" wins.
    if (f.has("linear")) {
        const auto v = numbers("linear", 4);
        pattern = cairo_pattern_create_linear(v[0], v[1], v[2], v[3]);
    } else if (f.has("radial")) {
        const auto v = numbers("radial", 6);
        pattern = cairo_pattern_create_radial(v[0], v[1], v[2], v[3], v[4], v[5]);
    } else {
        throw Error(path + ": a gradient is \"linear\" or \"radial\"");
    }
    const auto& stops = f.array("stops");
    // The pattern is a bare pointer here, so a bad stop must release it before the error travels
    // on.
    try {
        if (stops.size() < 2) f.fail("stops", "a gradient needs at least two stops");
        for (size_t i = 0; i < stops.size(); ++i) {
            // The index goes into the path, so an error in the second stop points at stops[1].
            const std::string stopPath = f.at("stops") + "[" + std::to_string(i) + "]";
            const auto& stop = stops[i];
            if (!stop.is_array() || stop.size() != 2 || !stop[0].is_number())
                throw Error(stopPath + ": a stop is [offset, colour]");
            const Colour c = parseColour(stop[1], stopPath);
            cairo_pattern_add_color_stop_rgba(pattern, stop[0].get<double>(), c.r, c.g, c.b, c.a);
        }
    } catch (...) {
        cairo_pattern_destroy(pattern);
        throw;
    }
    return pattern;
}

// What the shapes of one texture share: its size and, once a shape asks for one, the
// icon font.
struct Painting {
    // The size of the whole texture, not of a shape: it gives the default centre for rotation and
    // the size of the separate layers.
    int width, height;
    std::optional<Pictograms> pictograms;

    // The font is loaded by the first icon and kept for the rest of the texture, so a texture
    // without icons does not need the font at all. The reference is good as long as the Painting
    // lives.
    const Pictograms& icons() {
        if (!pictograms) pictograms.emplace(RoomScoreFont::fontFolders());
        return *pictograms;
    }
};

// Paints the path that drawShape() has left in the context, and leaves it empty. The outline comes
// after the fill and so covers its edge by half the line width. With neither key nothing is drawn.
void fillAndStroke(cairo_t* cr, const JsonFields& f) {
    if (f.has("fill")) {
        const std::string shade = f.string("shade", "flat");
        if (shade != "flat") {
            if (shade != "linear" && shade != "radial")
                f.fail("shade", "must be \"flat\", \"linear\" or \"radial\"");
            if (f.value("fill").is_object()) f.fail("shade", "lights a colour fill, not a gradient");
            drawing::Canvas(cr).fill({parseColour(f.value("fill"), f.at("fill")),
                                      shade == "linear" ? drawing::Shade::Linear : drawing::Shade::Radial, 0,
                                      std::nullopt});
            // The canvas's fill clears the path; the outline needs it again.
            if (f.has("stroke"))
                f.fail("shade", "cannot be combined with \"stroke\"; draw the outline apart");
            return;
        }
        cairo_pattern_t* paint = parsePaint(f.value("fill"), f.at("fill"));
        cairo_set_source(cr, paint);
        // The path is preserved because the outline below may still need it.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(paint);
    }
    if (f.has("stroke")) {
        cairo_pattern_t* paint = parsePaint(f.value("stroke"), f.at("stroke"));
        cairo_set_source(cr, paint);
        cairo_set_line_width(cr, f.number("lineWidth", 1));
        cairo_stroke_preserve(cr);
        cairo_pattern_destroy(paint);
    }
    // The preserving calls leave the path in place, and cairo_restore does not bring an earlier
    // one back. Without this the next item would be joined to this shape.
    cairo_new_path(cr);
}

// Adds the letters to the path and does not paint them, so text takes gradients and outlines
// through fillAndStroke() like the other shapes. "y" is the baseline.
void drawText(cairo_t* cr, const JsonFields& f) {
    const std::string text = f.string("text");
    const std::string font = f.string("font", "Liberation Sans");
    cairo_select_font_face(cr, font.c_str(),
                           f.boolean("italic", false) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           f.boolean("bold", false) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, f.number("size", 16));
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    const std::string align = f.string("align", "left");
    double x = f.number("x");
    // Alignment goes by the advance, which includes the space around the letters. With x 200 and
    // an advance of 80, "center" starts at 160 and "right" at 120.
    if (align == "center")
        x -= extents.x_advance / 2;
    else if (align == "right")
        x -= extents.x_advance;
    else if (align != "left")
        f.fail("align", "must be \"left\", \"center\" or \"right\"");
    cairo_move_to(cr, x, f.number("y"));
    cairo_text_path(cr, text.c_str());
}

// The box an object or a character is drawn into, in the texture's space.
struct Box {
    double x, y, width, height;
};

// The position defaults to the origin, but the size has no default.
Box box(const JsonFields& f) {
    const Box b{f.number("x", 0), f.number("y", 0), f.number("width"), f.number("height")};
    if (b.width <= 0 || b.height <= 0) f.fail("width", "the box must be above 0 on both sides");
    return b;
}

// An object or a character: drawn by its own code in its own colours.
void drawFigure(cairo_t* cr, const JsonFields& f, const std::string& shape) {
    const Box b = box(f);
    // Kept as a function of its target, because a silhouette hands it on to paintSilhouette()
    // while the plain case runs it on cr itself.
    const auto draw = [&](cairo_t* target) {
        drawing::Canvas canvas(target);
        canvas.save();
        // The figure is drawn from its own origin, so the box's corner is moved there first; the
        // restore at the end undoes it.
        canvas.translate(b.x, b.y);
        if (shape == "object") {
            const std::string kind = f.string("object");
            if (!Objects::known(kind)) f.fail("object", "\"" + kind + "\" is not a kind of drawn object");
            const Colour base =
                f.has("color") ? parseColour(f.value("color"), f.at("color")) : Objects::defaultColour(kind);
            Objects::draw(canvas, kind, b.width, b.height, base);
        } else {
            const std::string framing = f.string("framing", "figure");
            if (framing != "figure" && framing != "bust" && framing != "portrait")
                f.fail("framing", "must be \"figure\", \"bust\" or \"portrait\"");
            // The check above leaves three possible words, so the last branch can only be
            // "portrait".
            const auto frame = framing == "figure" ? Characters::Framing::Figure
                               : framing == "bust" ? Characters::Framing::Bust
                                                   : Characters::Framing::Portrait;
            try {
                Characters::draw(canvas, f.string("character"), f.string("mood", "normal"), frame, b.width,
                                 b.height);
            } catch (const Error& e) {
                // Puts the item's place in the JSON in front of the message.
                throw Error(f.path() + ": " + e.message());
            }
        }
        canvas.restore();
    };
    if (f.has("silhouette"))
        drawing::paintSilhouette(cr, parseColour(f.value("silhouette"), f.at("silhouette")), draw);
    else
        draw(cr);
}

// The rotation is set before the path is built, so the shape, and a gradient given in the same
// coordinates, turn together. Objects and characters paint themselves and return early; "fill" and
// "stroke" have no effect on them.
void drawShape(cairo_t* cr, const JsonFields& f, Painting& painting) {
    const std::string shape = f.string("shape");
    if (f.has("rotation")) {
        // The centre of rotation is the middle of the box if the item has a width and height, its
        // own point for an icon or ellipse, and otherwise the middle of the texture, as for text
        // and polygons. A box at x 10 with width 40 turns about x 30.
        double cx = painting.width / 2.0, cy = painting.height / 2.0;
        if (f.has("width") && f.has("height")) {
            cx = f.number("x", 0) + f.number("width") / 2;
            cy = f.number("y", 0) + f.number("height") / 2;
        } else if (shape == "icon" || shape == "ellipse") {
            cx = shape == "icon" ? f.number("x") : f.number("cx");
            cy = shape == "icon" ? f.number("y") : f.number("cy");
        }
        // The turn stays in the context after this function; paintItem() ends it by restoring or
        // by dropping the layer.
        drawing::Canvas(cr).rotate(f.number("rotation"), cx, cy);
    }
    if (shape == "object" || shape == "character") {
        drawFigure(cr, f, shape);
        return;
    }
    if (shape == "rect") {
        const double x = f.number("x"), y = f.number("y"), w = f.number("width"), h = f.number("height");
        drawing::Canvas(cr).rect(x, y, w, h, f.number("radius", 0));
    } else if (shape == "ellipse") {
        // "r" makes a circle and takes precedence over "rx" and "ry".
        const double rx = f.has("r") ? f.number("r") : f.number("rx");
        const double ry = f.has("r") ? f.number("r") : f.number("ry");
        if (rx <= 0 || ry <= 0) throw Error(f.path() + ": the radii must be above 0");
        drawing::Canvas(cr).ellipse(f.number("cx"), f.number("cy"), rx, ry);
    } else if (shape == "polygon") {
        const auto& points = f.array("points");
        if (points.size() < 3) f.fail("points", "a polygon needs at least three points");
        for (size_t i = 0; i < points.size(); ++i) {
            const auto& p = points[i];
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                f.fail("points", "point " + std::to_string(i) + " is not [x, y]");
            if (i == 0)
                cairo_move_to(cr, p[0].get<double>(), p[1].get<double>());
            else
                cairo_line_to(cr, p[0].get<double>(), p[1].get<double>());
        }
        cairo_close_path(cr);
    } else if (shape == "text") {
        drawText(cr, f);
    } else if (shape == "icon") {
        const double size = f.number("size");
        if (size <= 0) f.fail("size", "must be above 0");
        try {
            // The first icon also loads the font here, so an Error from the loading is reported
            // under "icon" as well.
            painting.icons().path(cr, f.string("icon"), f.number("x"), f.number("y"), size);
        } catch (const Error& e) {
            throw Error(f.at("icon") + ": " + e.message());
        }
    } else {
        f.fail("shape",
               "must be \"rect\", \"ellipse\", \"polygon\", \"text\", \"icon\", \"object\" or \"character\", "
               "not \"" +
                   shape + "\"");
    }
    fillAndStroke(cr, f);
}

// A shape with its effects: drawn apart when it is blurred or shadowed, and through the
// eraser when it cuts.
void paintItem(cairo_t* cr, const nlohmann::json& item, const std::string& path, Painting& painting) {
    const JsonFields f(item, path);
    // Keeps the operator and the rotation of this item from reaching the next one.
    cairo_save(cr);
    // DEST_OUT takes away what is already there in proportion to the alpha of the new paint; its
    // colour does not matter. An alpha of 0.5 leaves half. It is set on cr alone, so a separate
    // layer below is still drawn in the normal way.
    if (f.boolean("erase", false)) cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    const int blur = f.integer("blur", 0, MAX_BLUR, 0);
    if (f.has("shadow") || blur > 0) {
        drawing::Shadow shadow;
        if (f.has("shadow")) {
            const JsonFields s(f.object("shadow"), f.at("shadow"));
            // Values left out keep the defaults of drawing::Shadow.
            shadow.dx = s.number("dx", shadow.dx);
            shadow.dy = s.number("dy", shadow.dy);
            shadow.blur = s.integer("blur", 0, MAX_BLUR, shadow.blur);
            if (s.has("color")) shadow.colour = parseColour(s.value("color"), s.at("color"));
        } else {
            // Blur without a shadow takes the same route, with a fully transparent shadow that
            // cannot be seen.
            shadow.colour = Colour{0, 0, 0, 0};
        }
        // The layer's context starts without the texture's clip and offset, which exist only on
        // cr.
        CairoSurface picture(painting.width, painting.height);
        cairo_t* pc = cairo_create(picture.get());
        try {
            drawShape(pc, f, painting);
        } catch (...) {
            cairo_destroy(pc);
            throw;
        }
        drawing::checkStatus(pc, path);
        cairo_destroy(pc);
        // The blur is applied before the picture is used below, so the callback paints the
        // softened shape.
        drawing::blur(picture, blur);
        drawing::paintWithShadow(cr, painting.width, painting.height, shadow, [&](cairo_t* target) {
            cairo_set_source_surface(target, picture.get(), 0, 0);
            cairo_paint(target);
        });
    } else {
        drawShape(cr, f, painting);
    }
    cairo_restore(cr);
}

}  // namespace

// The caller owns the surface returned. An error in any item abandons the whole texture.
std::unique_ptr<CairoSurface> paintTexture(const nlohmann::json& texture, const std::string& path) {
    const JsonFields f(texture, path);
    Painting painting{f.integer("width", 1, MAX_SIDE), f.integer("height", 1, MAX_SIDE), std::nullopt};
    auto surface = std::make_unique<CairoSurface>(painting.width, painting.height);
    cairo_t* cr = cairo_create(surface->get());
    try {
        // The clip is set before the offset, so its points count from the texture's corner and do
        // not move with "translate". It is not undone, and so limits all the items.
        if (f.has("clip")) {
            const auto& points = f.array("clip");
            if (points.size() < 3) f.fail("clip", "needs at least three points");
            for (size_t i = 0; i < points.size(); ++i) {
                const std::string at = f.at("clip") + "[" + std::to_string(i) + "]";
                if (!points[i].is_array() || points[i].size() != 2 || !points[i][0].is_number() ||
                    !points[i][1].is_number())
                    throw Error(at + ": must be a point [x, y]");
                const double x = points[i][0].get<double>(), y = points[i][1].get<double>();
                i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
            }
            cairo_close_path(cr);
            // cairo_clip also empties the path, so the outline of the clip does not become part of
            // the first shape.
            cairo_clip(cr);
        }
        if (f.has("translate")) {
            const JsonFields t(f.object("translate"), f.at("translate"));
            cairo_translate(cr, t.number("x", 0), t.number("y", 0));
        }
        const auto& items = f.array("draw");
        for (size_t i = 0; i < items.size(); ++i)
            paintItem(cr, items[i], f.at("draw") + "[" + std::to_string(i) + "]", painting);
    } catch (...) {
        // The surface is released by its unique_ptr, but the context has to be destroyed by hand.
        cairo_destroy(cr);
        throw;
    }
    // Catches cairo errors that raised no exception while the items were drawn; the context must
    // still exist for this.
    drawing::checkStatus(cr, path);
    cairo_destroy(cr);
    return surface;
}

}  // namespace content
