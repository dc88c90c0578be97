#include "PuzzlePackBuilder.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "CairoSurface.h"
#include "DescriptionFile.h"
#include "ZipWriter.h"
#include "platform/anim/JsonFields.h"
#include "platform/core/Error.h"

namespace content {

using platform::core::Error;

namespace {

int intField(const nlohmann::json& description, const char* name, int least, int most,
             const std::string& sourceName) {
    const auto found = description.find(name);
    if (found == description.end() || !found->is_number_integer() || *found < least || *found > most)
        throw Error(sourceName + ": \"" + name + "\" must be a whole number from " + std::to_string(least) +
                    " to " + std::to_string(most));
    return found->get<int>();
}

// A dark sky with a glow and a scatter of stars, the same for the same size.
std::vector<uint8_t> drawPicture(int width, int height) {
    CairoSurface surface(width, height);
    cairo_t* cr = cairo_create(surface.get());
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.02, 0.03, 0.15);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.15, 0.10, 0.35);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    cairo_pattern_t* glow =
        cairo_pattern_create_radial(width * 0.7, height * 0.3, 0, width * 0.7, height * 0.3, height * 0.4);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.9, 0.85, 0.6, 0.8);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.9, 0.85, 0.6, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) & 0xFFFF) / 65535.0;
    };
    cairo_set_source_rgb(cr, 1, 1, 0.9);
    const int stars = std::max(8, width * height / 900);
    for (int i = 0; i < stars; ++i) {
        cairo_arc(cr, next() * width, next() * height, 0.5 + next() * 1.5, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return surface.png();
}

std::vector<uint8_t> drawMask(int width, int height) {
    CairoSurface surface(width, height);
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    return surface.png();
}

}  // namespace

std::vector<uint8_t> PuzzlePackBuilder::build(const nlohmann::json& description,
                                              const std::string& sourceName) {
    if (!description.is_object()) throw Error(sourceName + ": a puzzle description is a JSON object");
    const int width = intField(description, "width", 1, MAX_SIDE, sourceName);
    const int height = intField(description, "height", 1, MAX_SIDE, sourceName);
    const int columns = intField(description, "columns", 1, std::min(width, MAX_PIECES), sourceName);
    const int rows = intField(description, "rows", 1, std::min(height, MAX_PIECES), sourceName);
    if (columns * rows > MAX_PIECES)
        throw Error(sourceName + ": " + std::to_string(columns * rows) + " pieces are more than " +
                    std::to_string(MAX_PIECES));

    ZipWriter zip;
    nlohmann::json pieces = nlohmann::json::array();
    const auto idAt = [columns](int column, int row) { return row * columns + column + 1; };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // The last column and row take what the division leaves.
            const int x = column * (width / columns);
            const int y = row * (height / rows);
            const int pieceWidth = column == columns - 1 ? width - x : width / columns;
            const int pieceHeight = row == rows - 1 ? height - y : height / rows;
            nlohmann::json neighbors = nlohmann::json::array();
            if (column > 0) neighbors.push_back({{"id", idAt(column - 1, row)}});
            if (column < columns - 1) neighbors.push_back({{"id", idAt(column + 1, row)}});
            if (row > 0) neighbors.push_back({{"id", idAt(column, row - 1)}});
            if (row < rows - 1) neighbors.push_back({{"id", idAt(column, row + 1)}});
            const int id = idAt(column, row);
            pieces.push_back({{"id", id},
                              {"rect", {{"x", x}, {"y", y}, {"width", pieceWidth}, {"height", pieceHeight}}},
                              {"neighbor", neighbors}});
            zip.add("mask_" + std::to_string(id) + ".png", drawMask(pieceWidth, pieceHeight));
        }
    const nlohmann::json config = {
        {"data", {{"puzzle", {{"width", width}, {"height", height}}}, {"pieces", {{"piece", pieces}}}}}};
    zip.add("config.json", config.dump(1));
    zip.add("puzzle.png", drawPicture(width, height));
    return zip.bytes();
}

std::vector<uint8_t> PuzzlePackBuilder::buildFile(const std::filesystem::path& input) {
    return build(readDescriptionFile(input), input.string());
}

}  // namespace content
