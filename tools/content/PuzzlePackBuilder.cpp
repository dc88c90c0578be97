/*
 * Cuts a drawn scene into a jigsaw and returns it as the bytes of a zip. The description is
 * checked in full first, so a bad field fails before anything is drawn. A walk over the grid, row
 * by row, then finds the neighbours, the knobs and sockets and the widened rectangle of a cell,
 * adds its mask to the zip at once and gathers its entry for the config. The config and the
 * picture are added after the masks. Cell sizes, knob rule and piece numbers are shared by masks,
 * rectangles and neighbours, so a change to one of them touches all three.
 */
#include "PuzzlePackBuilder.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "CairoSurface.h"
#include "DescriptionFile.h"
#include "ZipWriter.h"
#include "platform/anim/JsonFields.h"
#include "platform/core/Error.h"

namespace content {

using platform::core::Error;

namespace {

// Reads a required whole number within `least` and `most`, both allowed. A missing field, a text,
// a fraction and even 3.0 fail alike, since JSON keeps 3.0 as a floating number.
int intField(const nlohmann::json& description, const char* name, int least, int most,
             const std::string& sourceName) {
    const auto found = description.find(name);
    if (found == description.end() || !found->is_number_integer() || *found < least || *found > most)
        throw Error(sourceName + ": \"" + name + "\" must be a whole number from " + std::to_string(least) +
                    " to " + std::to_string(most));
    // The bounds were compared on the JSON number, before this conversion, so 5000000000 has been
    // refused by now and not cut down to an int.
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
    // The context holds its own reference to its source, so the pattern can be released here while
    // it is still set.
    cairo_pattern_destroy(sky);
    cairo_pattern_t* glow =
        cairo_pattern_create_radial(width * 0.7, height * 0.3, 0, width * 0.7, height * 0.3, height * 0.4);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.9, 0.85, 0.6, 0.8);
    // The glow fades to zero alpha at its rim. Cairo extends a gradient's last stop outwards, so
    // painting the whole surface leaves the sky beyond the rim as it was.
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.9, 0.85, 0.6, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // A fixed seed instead of a random one, so that the stars don't change from run to run. The
    // arithmetic is unsigned because it is meant to wrap.
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // Takes the 16 bits above the lowest 8 and scales them to 0 to 1, both ends included.
        return static_cast<double>((seed >> 8) & 0xFFFF) / 65535.0;
    };
    cairo_set_source_rgb(cr, 1, 1, 0.9);
    // One star for 900 pixels, but at least 8: a 300 x 200 picture gets 60000 / 900 = 66, a 50 x
    // 50 one gets 8 and not 2.
    const int stars = std::max(8, width * height / 900);
    for (int i = 0; i < stars; ++i) {
        cairo_arc(cr, next() * width, next() * height, 0.5 + next() * 1.5, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return surface.png();
}

// Leaves its colour set on the context, so a caller that goes on drawing its own shapes has to set
// its colour again.
void fillRect(cairo_t* cr, double x, double y, double w, double h, double r, double g, double b) {
    cairo_set_source_rgb(cr, r, g, b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// A harbour by day: sky and sun, the sea with its waves, a striped lighthouse on a rock
// at the left, a sailing boat, and a pier on posts at the right.
std::vector<uint8_t> drawHarbour(int width, int height) {
    // Everything is placed by shares of the picture's size, so the scene stretches with it; `sea`
    // is the horizon. Later shapes cover earlier ones, so the order runs from the sky to the pier.
    const double w = width, h = height, sea = h * 0.58;
    CairoSurface surface(width, height);
    cairo_t* cr = cairo_create(surface.get());
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, sea);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.36, 0.62, 0.88);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.85, 0.92, 0.97);
    cairo_set_source(cr, sky);
    cairo_rectangle(cr, 0, 0, w, sea);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    cairo_set_source_rgb(cr, 1, 0.86, 0.35);
    cairo_arc(cr, w * 0.62, h * 0.2, h * 0.08, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_t* water = cairo_pattern_create_linear(0, sea, 0, h);
    cairo_pattern_add_color_stop_rgb(water, 0, 0.12, 0.45, 0.62);
    cairo_pattern_add_color_stop_rgb(water, 1, 0.04, 0.22, 0.38);
    cairo_set_source(cr, water);
    cairo_rectangle(cr, 0, sea, w, h - sea);
    cairo_fill(cr);
    cairo_pattern_destroy(water);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, std::max(1.0, h / 120));
    for (int row = 0; row < 4; ++row) {
        const double y = sea + (h - sea) * (0.2 + 0.2 * row);
        // Odd rows start a twentieth of the width further right, so that the waves of neighbouring
        // rows don't stand in columns.
        for (double x = row % 2 ? w * 0.05 : 0; x < w; x += w / 6) {
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + w / 40, y - h / 60, x + w / 20, y - h / 60, x + w / 13, y);
        }
        // The row is stroked as one path: the line is half transparent, and separate strokes would
        // show darker or lighter where they met.
        cairo_stroke(cr);
    }
    // The rock and the lighthouse.
    cairo_set_source_rgb(cr, 0.35, 0.33, 0.30);
    cairo_move_to(cr, 0, h * 0.72);
    cairo_curve_to(cr, w * 0.05, h * 0.52, w * 0.2, h * 0.5, w * 0.28, h * 0.72);
    cairo_close_path(cr);
    cairo_fill(cr);
    const double towerX = w * 0.1, towerW = w * 0.08, towerTop = h * 0.16, towerBottom = h * 0.56;
    for (int band = 0; band < 5; ++band) {
        const double y = towerTop + (towerBottom - towerTop) * band / 5;
        const bool red = band % 2 == 0;
        // Half a pixel of extra height lets the next band paint over this one's end, so no seam
        // shows where a band ends between two pixels.
        fillRect(cr, towerX, y, towerW, (towerBottom - towerTop) / 5 + 0.5, red ? 0.80 : 0.97,
                 red ? 0.18 : 0.97, red ? 0.16 : 0.95);
    }
    fillRect(cr, towerX - towerW * 0.15, towerTop - h * 0.06, towerW * 1.3, h * 0.06, 1, 0.9, 0.4);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.22);
    cairo_move_to(cr, towerX - towerW * 0.25, towerTop - h * 0.06);
    cairo_line_to(cr, towerX + towerW / 2, towerTop - h * 0.13);
    cairo_line_to(cr, towerX + towerW * 1.25, towerTop - h * 0.06);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The boat.
    const double boatX = w * 0.42, boatY = sea + (h - sea) * 0.35;
    cairo_set_source_rgb(cr, 0.55, 0.28, 0.12);
    cairo_move_to(cr, boatX, boatY);
    cairo_line_to(cr, boatX + w * 0.2, boatY);
    cairo_line_to(cr, boatX + w * 0.17, boatY + h * 0.07);
    cairo_line_to(cr, boatX + w * 0.03, boatY + h * 0.07);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The mast is at least one pixel wide, or it would fade away in pictures narrower than 200
    // pixels.
    fillRect(cr, boatX + w * 0.095, boatY - h * 0.3, std::max(1.0, w / 200), h * 0.3, 0.3, 0.2, 0.1);
    cairo_set_source_rgb(cr, 0.98, 0.97, 0.92);
    cairo_move_to(cr, boatX + w * 0.1, boatY - h * 0.29);
    cairo_line_to(cr, boatX + w * 0.19, boatY - h * 0.02);
    cairo_line_to(cr, boatX + w * 0.1, boatY - h * 0.02);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The pier.
    const double pierX = w * 0.7, deck = sea + (h - sea) * 0.1;
    // Dividing by 4.5 keeps the last of the five posts inside the picture: it starts at 4 / 4.5 =
    // 0.89 of the pier's length. Dividing by 4 would start it on the right edge, out of sight.
    for (int post = 0; post < 5; ++post)
        fillRect(cr, pierX + (w - pierX) * post / 4.5, deck, w * 0.015, h - deck, 0.35, 0.22, 0.12);
    // Drawn after the posts, so that the planks cover their upper ends.
    fillRect(cr, pierX, deck - h * 0.03, w - pierX, h * 0.04, 0.62, 0.43, 0.24);
    cairo_destroy(cr);
    return surface.png();
}

// How a side of a piece meets its neighbour: a knob out, a socket in, or flat at the edge.
enum class Side { Flat, Out, In };

// The jigsaw knobs of a cell: a circle of KNOB × the cell's shorter side about each side's
// middle, half a radius out of the cell (a knob) or into it (the neighbour's knob's socket).
constexpr double KNOB = 0.16;

int knobReach(int cellWidth, int cellHeight) {
    const double radius = KNOB * std::min(cellWidth, cellHeight);
    return static_cast<int>(std::ceil(radius * 1.5));
}

// A piece's mask over its rectangle: the cell (at cellX, cellY in the rectangle) with its
// knobs, its sockets cut away. Top, right, bottom, left.
std::vector<uint8_t> drawMask(int width, int height, int cellX, int cellY, int cellWidth, int cellHeight,
                              const std::array<Side, 4>& sides) {
    CairoSurface surface(width, height);
    cairo_t* cr = cairo_create(surface.get());
    const double radius = KNOB * std::min(cellWidth, cellHeight);
    const double cx = cellX + cellWidth / 2.0, cy = cellY + cellHeight / 2.0;
    // `centres`, `outward` and `sides` share one index order: top, right, bottom, left. Reordering
    // one of them alone would put knobs on the wrong sides.
    const double centres[4][2] = {{cx, static_cast<double>(cellY)},
                                  {static_cast<double>(cellX + cellWidth), cy},
                                  {cx, static_cast<double>(cellY + cellHeight)},
                                  {static_cast<double>(cellX), cy}};
    const double outward[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The plain cell has to be there before the loop, since the sockets are cut out of it.
    cairo_rectangle(cr, cellX, cellY, cellWidth, cellHeight);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        // A radius under one pixel draws nothing useful, so cells whose shorter side is 6 pixels
        // or less (0.16 x 6 = 0.96) keep straight sides.
        if (sides[static_cast<size_t>(i)] == Side::Flat || radius < 1) continue;
        // Between cells of equal size the knob and its socket are the same circle: half a radius
        // out of the left cell's right side is half a radius into the right cell from its left
        // side.
        const double direction = sides[static_cast<size_t>(i)] == Side::Out ? 0.5 : -0.5;
        // CLEAR takes the circle's alpha away instead of painting it. The operator stays set on
        // the context, so it is chosen anew for a knob too. The circles lie too far apart to
        // touch, so the order of the sides doesn't matter.
        cairo_set_operator(
            cr, sides[static_cast<size_t>(i)] == Side::Out ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_CLEAR);
        cairo_arc(cr, centres[i][0] + outward[i][0] * radius * direction,
                  centres[i][1] + outward[i][1] * radius * direction, radius, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return surface.png();
}

}  // namespace

std::vector<uint8_t> PuzzlePackBuilder::build(const nlohmann::json& description,
                                              const std::string& sourceName) {
    if (!description.is_object()) throw Error(sourceName + ": a puzzle description is a JSON object");
    const int width = intField(description, "width", 1, MAX_SIDE, sourceName);
    const int height = intField(description, "height", 1, MAX_SIDE, sourceName);
    // No more columns than pixels, and likewise for rows, so that the division below gives cells
    // of at least one pixel.
    const int columns = intField(description, "columns", 1, std::min(width, MAX_PIECES), sourceName);
    const int rows = intField(description, "rows", 1, std::min(height, MAX_PIECES), sourceName);
    // A missing scene means the night sky, but one that is present and not a known text fails,
    // null included.
    std::string scene = "night_sky";
    if (const auto found = description.find("scene"); found != description.end()) {
        if (!found->is_string() || (*found != "night_sky" && *found != "harbour"))
            throw Error(sourceName + ": \"scene\" must be \"night_sky\" or \"harbour\"");
        scene = found->get<std::string>();
    }
    // Both factors may pass their own check and still give too many pieces: 12 x 11 = 132 is
    // refused. They are at most 127 each, so the product can't overflow.
    if (columns * rows > MAX_PIECES)
        throw Error(sourceName + ": " + std::to_string(columns * rows) + " pieces are more than " +
                    std::to_string(MAX_PIECES));

    ZipWriter zip;
    nlohmann::json pieces = nlohmann::json::array();
    // With 4 columns, the cell in column 2 of row 1 (both counted from 0) is 1 * 4 + 2 + 1 = 7.
    const auto idAt = [columns](int column, int row) { return row * columns + column + 1; };
    // A knob goes right on a cell whose column and row add up to an even number, else left;
    // down likewise; the neighbour takes the socket.
    const auto rightKnob = [](int column, int row) { return (column + row) % 2 == 0; };
    // Downwards it is the odd cells that have the knob. Together the two rules make a
    // checkerboard: inside the grid, cell (1, 1) has knobs left and right and sockets above and
    // below, and its neighbour (2, 1) has the reverse.
    const auto downKnob = [](int column, int row) { return (column + row) % 2 == 1; };
    const int cellW = width / columns, cellH = height / rows;
    const int reach = knobReach(cellW, cellH);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // The last column and row take what the division leaves.
            const int x = column * cellW;
            const int y = row * cellH;
            // 100 pixels in 3 columns give cells of 33, and the last one, from 66 on, is 34 wide,
            // so the pieces cover the picture without a gap.
            const int pieceWidth = column == columns - 1 ? width - x : cellW;
            const int pieceHeight = row == rows - 1 ? height - y : cellH;
            nlohmann::json neighbors = nlohmann::json::array();
            // Cells at the border list fewer neighbours, and a grid of one piece has an empty
            // list. In a 3 x 2 grid piece 1 lists 2 and 4.
            if (column > 0) neighbors.push_back({{"id", idAt(column - 1, row)}});
            if (column < columns - 1) neighbors.push_back({{"id", idAt(column + 1, row)}});
            if (row > 0) neighbors.push_back({{"id", idAt(column, row - 1)}});
            if (row < rows - 1) neighbors.push_back({{"id", idAt(column, row + 1)}});
            // The upper and left sides ask the knob rule of the cell above or to the left, the
            // same question that cell asks for its lower or right side, so the two answers stay
            // opposite.
            const std::array<Side, 4> sides{
                row == 0 ? Side::Flat : (downKnob(column, row - 1) ? Side::In : Side::Out),
                column == columns - 1 ? Side::Flat : (rightKnob(column, row) ? Side::Out : Side::In),
                row == rows - 1 ? Side::Flat : (downKnob(column, row) ? Side::Out : Side::In),
                column == 0 ? Side::Flat : (rightKnob(column - 1, row) ? Side::In : Side::Out)};
            // The rectangle holds the knobs: the cell widened by their reach inside the picture.
            const int left = column == 0 ? 0 : reach, top = row == 0 ? 0 : reach;
            const int right = column == columns - 1 ? 0 : reach, bottom = row == rows - 1 ? 0 : reach;
            const int id = idAt(column, row);
            // In a 400 x 300 picture of 4 x 3 pieces the cells are 100 x 100 and the reach is 24,
            // so piece 6 gets the rectangle 76, 76 with sides of 148. Rectangles of neighbours
            // overlap; the masks tell whose pixel it is.
            pieces.push_back({{"id", id},
                              {"rect",
                               {{"x", x - left},
                                {"y", y - top},
                                {"width", pieceWidth + left + right},
                                {"height", pieceHeight + top + bottom}}},
                              {"neighbor", neighbors}});
            // The mask has the rectangle's size, and its cell starts at `left`, `top`, just as far
            // in as the rectangle was moved out, so mask and picture line up.
            zip.add("mask_" + std::to_string(id) + ".png",
                    drawMask(pieceWidth + left + right, pieceHeight + top + bottom, left, top, pieceWidth,
                             pieceHeight, sides));
        }
    // Each piece's edge glows faintly.
    const nlohmann::json filters = {{"filter", nlohmann::json::array({{{"filterName", "glowFilter"},
                                                                       {"blurX", "4"},
                                                                       {"blurY", "4"},
                                                                       {"color", "#FFFFFFCC"},
                                                                       {"quality", "medium"},
                                                                       {"strength", "150"}}})}};
    const nlohmann::json config = {{"data",
                                    {{"puzzle", {{"width", width}, {"height", height}}},
                                     {"pieces", {{"piece", pieces}}},
                                     {"filters", filters}}}};
    // Written after the loop because the list of pieces is complete only then.
    zip.add("config.json", config.dump(1));
    // The name was checked above, so whatever isn't the harbour is the night sky. A new scene
    // needs its name in that check and its drawing here.
    zip.add("puzzle.png", scene == "harbour" ? drawHarbour(width, height) : drawPicture(width, height));
    return zip.bytes();
}

std::vector<uint8_t> PuzzlePackBuilder::buildFile(const std::filesystem::path& input) {
    return build(readDescriptionFile(input), input.string());
}

}  // namespace content
