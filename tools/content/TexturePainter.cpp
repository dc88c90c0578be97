#include "TexturePainter.h"

#include <cmath>
#include <numbers>

#include "platform/anim/JsonFields.h"
#include "platform/core/Error.h"

namespace content {

using platform::anim::JsonFields;
using platform::core::Error;

namespace {

constexpr int MAX_SIDE = 4096;

struct Colour {
    double r, g, b, a;
};

Colour parseColour(const nlohmann::json& value, const std::string& path) {
    if (!value.is_string()) throw Error(path + ": a colour is a text \"#rrggbb\" or \"#rrggbbaa\"");
    const std::string text = value.get<std::string>();
    const bool shortForm = text.size() == 7, longForm = text.size() == 9;
    if (text.empty() || text[0] != '#' || !(shortForm || longForm) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw Error(path + ": \"" + text + "\" is not a colour \"#rrggbb\" or \"#rrggbbaa\"");
    const auto channel = [&](size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16) / 255.0; };
    return {channel(1), channel(3), channel(5), longForm ? channel(7) : 1.0};
}

// A solid colour or a gradient; the caller destroys the pattern.
cairo_pattern_t* parsePaint(const nlohmann::json& value, const std::string& path) {
    if (!value.is_object()) {
        const Colour c = parseColour(value, path);
        return cairo_pattern_create_rgba(c.r, c.g, c.b, c.a);
    }
    const JsonFields f(value, path);
    cairo_pattern_t* pattern = nullptr;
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
    try {
        if (stops.size() < 2) f.fail("stops", "a gradient needs at least two stops");
        for (size_t i = 0; i < stops.size(); ++i) {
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

void fillAndStroke(cairo_t* cr, const JsonFields& f) {
    if (f.has("fill")) {
        cairo_pattern_t* paint = parsePaint(f.value("fill"), f.at("fill"));
        cairo_set_source(cr, paint);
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
    cairo_new_path(cr);
}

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
    if (align == "center")
        x -= extents.x_advance / 2;
    else if (align == "right")
        x -= extents.x_advance;
    else if (align != "left")
        f.fail("align", "must be \"left\", \"center\" or \"right\"");
    cairo_move_to(cr, x, f.number("y"));
    cairo_text_path(cr, text.c_str());
}

void drawShape(cairo_t* cr, const nlohmann::json& item, const std::string& path) {
    const JsonFields f(item, path);
    const std::string shape = f.string("shape");
    if (shape == "rect") {
        const double x = f.number("x"), y = f.number("y"), w = f.number("width"), h = f.number("height");
        const double r = std::min({f.number("radius", 0), w / 2, h / 2});
        if (r <= 0) {
            cairo_rectangle(cr, x, y, w, h);
        } else {
            constexpr double PI = std::numbers::pi;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
            cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
            cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
            cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
            cairo_close_path(cr);
        }
    } else if (shape == "ellipse") {
        const double rx = f.has("r") ? f.number("r") : f.number("rx");
        const double ry = f.has("r") ? f.number("r") : f.number("ry");
        if (rx <= 0 || ry <= 0) throw Error(path + ": the radii must be above 0");
        cairo_save(cr);
        cairo_translate(cr, f.number("cx"), f.number("cy"));
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_restore(cr);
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
    } else {
        f.fail("shape", "must be \"rect\", \"ellipse\", \"polygon\" or \"text\", not \"" + shape + "\"");
    }
    fillAndStroke(cr, f);
}

}  // namespace

std::unique_ptr<CairoSurface> paintTexture(const nlohmann::json& texture, const std::string& path) {
    const JsonFields f(texture, path);
    auto surface =
        std::make_unique<CairoSurface>(f.integer("width", 1, MAX_SIDE), f.integer("height", 1, MAX_SIDE));
    cairo_t* cr = cairo_create(surface->get());
    try {
        const auto& items = f.array("draw");
        for (size_t i = 0; i < items.size(); ++i)
            drawShape(cr, items[i], f.at("draw") + "[" + std::to_string(i) + "]");
    } catch (...) {
        cairo_destroy(cr);
        throw;
    }
    cairo_destroy(cr);
    return surface;
}

}  // namespace content
