/*
 * Describes the game's small pictures as JSON drawings and turns them into file contents held in
 * memory. Small helpers build single shapes; badge(), preview(), blueprint() and their like join
 * these into whole textures, and the methods ending in Pictures list textures under file names.
 * appFiles() and packFiles() run the lists through paintTexture() and return pairs of path and
 * bytes for the caller to store. Shapes are listed back to front, so backgrounds come first.
 * Positions are in the texture's own units, with y growing downwards.
 */
#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Drawing.h"
#include "TexturePainter.h"

namespace content {

using nlohmann::json;

namespace {

// The side of badges and items. Many helpers write out coordinates made for 128, such as the
// middle at 64, so changing this number alone would resize the canvas but leave the symbols where
// they are.
constexpr int SIDE = 128;
// The rooms' previews: the enter window, the locked-room and unlocked windows and the tiles
// stretch them to their frames, wider than tall.
constexpr int PREVIEW_WIDTH = 288, PREVIEW_HEIGHT = 192;

// A shadow straight below its shape: dx stays 0, and the caller chooses how far down it falls, how
// blurred it is and its colour.
json soft(double dy = 3, int blur = 3, const char* colour = "#00000070") {
    return {{"dx", 0}, {"dy", dy}, {"blur", blur}, {"color", colour}};
}

// Here x and y are the middle of the icon, not a corner. The defaults suit a badge of 128, whose
// disc has its middle at (64, 62). The shadow set here is replaced when the result goes through
// shadowed() or itemIcon().
json icon(const std::string& name, const std::string& fill = "#ffffff", double size = 62, double x = 64,
          double y = 65) {
    return {{"shape", "icon"}, {"icon", name},        {"x", x}, {"y", y}, {"size", size},
            {"fill", fill},    {"shadow", soft(2, 2)}};
}

// Here x and y are the top left corner of the object's box, unlike those of icon(). An empty
// colour or a rotation of 0 leaves the field out of the JSON, so the painter gets no field at all
// rather than an empty value.
json object(const std::string& kind, double x, double y, double width, double height,
            const std::string& colour = "", double rotation = 0) {
    json o = {{"shape", "object"}, {"object", kind},  {"x", x}, {"y", y},
              {"width", width},    {"height", height}};
    if (!colour.empty()) o["color"] = colour;
    if (rotation != 0) o["rotation"] = rotation;
    return o;
}

// The fill is a json because it can be a plain colour string or a gradient such as vertical()
// builds. A radius goes in above 0 only, so square rectangles have no such field.
json rect(double x, double y, double w, double h, const json& fill, double radius = 0) {
    json r = {{"shape", "rect"}, {"x", x}, {"y", y}, {"width", w}, {"height", h}, {"fill", fill}};
    if (radius > 0) r["radius"] = radius;
    return r;
}

// Both ends have x = 0, so the colour changes with y alone. The two y values are positions in the
// texture and not in the shape: the warehouse floor, which starts at 130 and is 62 high, is given
// 130 and 192.
json vertical(double y0, double y1, const std::string& top, const std::string& bottom) {
    return {{"linear", {0, y0, 0, y1}}, {"stops", {{0, top}, {1, bottom}}}};
}

// The draw argument has to be an array of shapes, even for a single one, listed back to front.
// Width and height set the space that the shapes' coordinates refer to.
json texture(int width, int height, json draw) {
    return {{"width", width}, {"height", height}, {"draw", std::move(draw)}};
}

// A lit disc with a light rim and a soft shadow, and the symbol over it.
json badge(const std::string& colour, const json& symbol, int side = SIDE) {
    // Disc, rim and shadow are laid out for 128 and scaled by k. The symbol is not scaled, so its
    // coordinates must already fit the given side. With a side of 64, k is 0.5, and the disc has
    // its middle at (32, 31) and a radius of 28.
    const double k = side / static_cast<double>(SIDE);
    json draw = json::array({{{"shape", "ellipse"},
                              {"cx", 64 * k},
                              {"cy", 62 * k},
                              {"r", 56 * k},
                              {"fill", colour},
                              {"shade", "radial"},
                              {"shadow", soft(4 * k, static_cast<int>(4 * k))}},
                             {{"shape", "ellipse"},
                              {"cx", 64 * k},
                              {"cy", 62 * k},
                              {"r", 54 * k},
                              {"stroke", "#ffffffd0"},
                              {"lineWidth", 5 * k}}});
    // A symbol may be one shape or an array of shapes. Looping over a single shape would push its
    // field values instead of the shape itself, so an object is added whole and an array is taken
    // apart.
    if (symbol.is_array())
        for (const json& part : symbol) draw.push_back(part);
    else
        draw.push_back(symbol);
    return texture(side, side, draw);
}

// The icon keeps the default place of icon(), (64, 65), slightly below the disc's middle at (64,
// 62). For another size or place, call badge() with an icon() of your own, as the badges with two
// icons do.
json iconBadge(const std::string& colour, const std::string& name, const std::string& fill = "#ffffff") {
    return badge(colour, icon(name, fill));
}

json objectBadge(const std::string& colour, const std::string& kind, const std::string& objectColour = "") {
    // The box of 76 starts at (26, 24), so its middle is 26 + 38 = 64 and 24 + 38 = 62, the same
    // as the disc's.
    json o = object(kind, 26, 24, 76, 76, objectColour);
    o["shadow"] = soft(3, 3);
    return badge(colour, o);
}

// Puts six corners 60 degrees apart, starting at 30 degrees, so one corner points straight up, one
// straight down, and the left and right sides are upright. The radius reaches to the corners; the
// width is the radius times the square root of 3, about 41.6 for 24.
json hexagon(double cx, double cy, double r, const std::string& fill) {
    json points = json::array();
    for (int i = 0; i < 6; ++i) {
        const double a = std::numbers::pi / 3 * i + std::numbers::pi / 6;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return {
        {"shape", "polygon"}, {"points", points}, {"fill", fill}, {"stroke", "#ffffffc0"}, {"lineWidth", 2}};
}

// Scatters small dots by a number sequence that depends on the seed alone, so repeated runs give
// the same sky. The height is cut to a whole number and used as a divisor, so it must be at least
// 1. The result is an array, to be added with append().
json stars(int count, double height, unsigned seed) {
    json out = json::array();
    for (int i = 0; i < count; ++i) {
        // The unsigned product wraps around, which the language defines. The low bits of such a
        // sequence repeat quickly, so 8 of them are shifted out before the remainder is taken.
        // With 32 bits, seed 7 becomes 3429651764, shifted 13397077, and the first x is 13397077 %
        // 288 = 181.
        seed = seed * 1103515245u + 12345u;
        const double x = (seed >> 8) % PREVIEW_WIDTH;
        seed = seed * 1103515245u + 12345u;
        const double y = (seed >> 8) % static_cast<unsigned>(height);
        // The remainder is taken before the multiplication, so the radii go 1.2, 1.7, 2.2 and then
        // start again.
        out.push_back(
            {{"shape", "ellipse"}, {"cx", x}, {"cy", y}, {"r", 1.2 + i % 3 * 0.5}, {"fill", "#fff8d0"}});
    }
    return out;
}

// Needed for helpers that return several shapes, since a push_back of the whole array would nest
// it as one element. The parts must be an array: looping over a single shape would add its field
// values.
void append(json& draw, const json& parts) {
    for (const json& part : parts) draw.push_back(part);
}

// Works on its own copy and replaces a shadow the part already has, so an icon() loses its soft(2,
// 2) for this deeper and darker one.
json shadowed(json part) {
    part["shadow"] = soft(4, 4, "#00000080");
    return part;
}

// The rooms' previews: a small drawn scene of each place.
json preview(const std::string& place) {
    // Each branch covers the canvas with its background first and then sets things in front of it.
    // A place that no branch names falls through to the last one, so a mistyped name gives the
    // field of hexagons and no error.
    const int W = PREVIEW_WIDTH, H = PREVIEW_HEIGHT;
    json draw = json::array();
    if (place == "pier") {
        draw.push_back(rect(0, 0, W, 120, vertical(0, 120, "#6a9ac8", "#e0ecf4")));
        // The bands overlap so that no gap can open between them: the sky goes down to 120, the
        // water starts at 100 and the deck at 128, each drawn over the one before.
        draw.push_back(rect(0, 100, W, 92, vertical(100, 192, "#3a7a9a", "#1f4a6a")));
        draw.push_back(shadowed(object("lighthouse", 226, 36, 44, 72)));
        draw.push_back(rect(0, 128, W, 64, vertical(128, 192, "#9a7048", "#5a3d24")));
        // Dark lines between the planks, every 36 from x = 0 to x = 252. They come before the
        // barrel, the anchor and the other goods, which would otherwise be striped.
        for (int x = 0; x < W; x += 36) draw.push_back(rect(x, 128, 2, 64, "#00000050"));
        draw.push_back(shadowed(object("barrel", 14, 84, 50, 70)));
        draw.push_back(shadowed(object("anchor", 76, 96, 50, 60)));
        draw.push_back(shadowed(object("rope", 136, 128, 60, 45)));
        draw.push_back(shadowed(object("buoy", 200, 110, 50, 50)));
        draw.push_back(shadowed(object("lantern", 250, 124, 28, 42)));
    } else if (place == "warehouse" || place == "warehouse_pair") {
        draw.push_back(rect(0, 0, W, 130, vertical(0, 130, "#6a3a2c", "#3a2018")));
        // Bricks of 34 by 14 on a grid of 36 by 16 leave joints of 2. Odd rows start half a step
        // further right: y = 16 gives 16 / 16 % 2 * 18 = 18. The last row, at 128, reaches down to
        // 142, and the floor added next covers it from 130.
        for (int y = 0; y < 130; y += 16)
            for (int x = (y / 16) % 2 * 18; x < W; x += 36)
                draw.push_back(rect(x, y, 34, 14, "#00000022", 2));
        draw.push_back(rect(0, 130, W, 62, vertical(130, 192, "#5a4632", "#2a1e14")));
        draw.push_back(shadowed(object("crate", 16, 90, 90, 77)));
        draw.push_back(shadowed(object("barrel", 110, 86, 56, 78)));
        draw.push_back(shadowed(object("sack", 172, 116, 64, 53)));
        draw.push_back(shadowed(object("ladder", 244, 30, 34, 110, "", 8)));
        // The pair version is the same room with another crate and the "th" icon on top, so a
        // change to the warehouse scene shows in both previews.
        if (place == "warehouse_pair") {
            draw.push_back(shadowed(object("crate", 200, 40, 50, 43)));
            draw.push_back(shadowed(icon("th", "#ffe08a", 46, 54, 44)));
        }
    } else if (place == "lighthouse") {
        draw.push_back(rect(0, 0, W, H, vertical(0, H, "#10203a", "#3a5a8a")));
        // With a height of 110 the stars stay above the sea, which starts at 140.
        append(draw, stars(26, 110, 7));
        draw.push_back(rect(0, 140, W, 52, vertical(140, 192, "#1f3f5a", "#0c1a2a")));
        // A beam of light: a triangle from (150, 40) to the right edge at x = 288. Its gradient
        // runs along x and keeps the colour while the last two digits, the opacity, fall from c0
        // to 00, so the beam fades out. The tower is added afterwards and its box, from 104 to 200
        // across, lies over the narrow end.
        draw.push_back(
            {{"shape", "polygon"},
             {"points", {{150, 40}, {288, 10}, {288, 80}}},
             {"fill", {{"linear", {150, 40, 288, 40}}, {"stops", {{0, "#fff2b0c0"}, {1, "#fff2b000"}}}}}});
        draw.push_back(shadowed(object("lighthouse", 104, 20, 96, 150)));
        draw.push_back(
            {{"shape", "ellipse"}, {"cx", 152}, {"cy", 180}, {"rx", 110}, {"ry", 16}, {"fill", "#3a3a40"}});
    } else if (place == "dome") {
        draw.push_back(rect(0, 0, W, H, vertical(0, H, "#1a1436", "#4a3a7a")));
        append(draw, stars(30, 120, 11));
        // The wall added next starts at y = 120, the middle of this ellipse, and hides its lower
        // half, which leaves a dome. The dark opening comes after the wall, and its middle, 132 +
        // 12 = 144, is that of the dome.
        draw.push_back({{"shape", "ellipse"},
                        {"cx", 144},
                        {"cy", 120},
                        {"rx", 90},
                        {"ry", 80},
                        {"fill", "#c8c8d0"},
                        {"shade", "radial"}});
        draw.push_back(rect(40, 120, 208, 72, vertical(120, 192, "#9a9aa8", "#5a5a68")));
        draw.push_back(rect(132, 44, 24, 80, "#2a2a40"));
        draw.push_back(shadowed(object("telescope", 150, 22, 120, 40, "", -30)));
    } else if (place == "archive") {
        draw.push_back(rect(0, 0, W, H, vertical(0, H, "#5a4030", "#2a1e14")));
        // The boards are added before the books so that the books stand in front of them. Each
        // board goes from 8 to W - 8, which leaves the same margin on both sides.
        for (const double y : {52.0, 112.0, 172.0}) draw.push_back(rect(8, y, W - 16, 10, "#8a6238", 2));
        for (int i = 0; i < 3; ++i) {
            // The books end where a board begins: the first upper stack at 4 + 48 = 52 and the
            // lower row at 64 + 48 = 112. The other two upper stacks sit 2 and 4 lower, so their
            // lower edge overlaps the board a little.
            draw.push_back(shadowed(object("books", 16 + i * 90, 4 + i * 2, 80, 48)));
            draw.push_back(shadowed(object("books", 30 + i * 86, 64, 72, 48, "#6a3a2a")));
        }
        draw.push_back(shadowed(object("chart", 90, 124, 80, 60)));
        draw.push_back(shadowed(object("candle", 200, 120, 24, 52)));
    } else if (place == "harbour_lab" || place == "craft_harbour") {
        // the keeper's workroom: shelves of flasks over her bench
        draw.push_back(rect(0, 0, W, H, vertical(0, H, "#35504f", "#152122")));
        // Things on the upper board end at its y of 60: the bottle at 18 + 42, the jar at 24 + 36,
        // the books at 18 + 42. Keep that sum when changing a height, or the thing floats or sinks
        // into the board.
        for (const double y : {60.0, 120.0}) draw.push_back(rect(8, y, 150, 8, "#6a4a2a", 2));
        draw.push_back(shadowed(object("bottle", 16, 18, 26, 42)));
        draw.push_back(shadowed(object("jar", 50, 24, 30, 36)));
        draw.push_back(shadowed(object("books", 88, 18, 60, 42)));
        draw.push_back(shadowed(object("lens", 20, 80, 36, 36)));
        draw.push_back(shadowed(object("scale", 70, 74, 70, 44)));
        draw.push_back(shadowed(object("table", 170, 100, 120, 80)));
        // This object is the one difference between the two workroom previews. It comes after the
        // table, whose box starts at 100, and ends at 60 + 50 = 110, so it overlaps the table and
        // stands in front of it.
        draw.push_back(shadowed(object(place == "craft_harbour" ? "toolbox" : "lamp", 190, 60, 50, 50)));
        draw.push_back(shadowed(object("chart", 236, 70, 50, 36)));
    } else {
        // the hexagon puzzles' squares: a field of coloured tiles
        const bool garden = place == "star_garden_hexagon";
        draw.push_back(
            rect(0, 0, W, H, vertical(0, H, garden ? "#1a2a4a" : "#8ab4d8", garden ? "#3a2a6a" : "#d8c8a0")));
        // The stars may fall anywhere on the canvas here; the tiles added next hide those that lie
        // behind them.
        if (garden) append(draw, stars(20, H, 5));
        const char* colours[] = {"#e74c3c", "#f1c40f", "#2ecc71", "#3498db", "#9b59b6", "#e67e22"};
        int n = 0;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 6; ++col) {
                // Odd rows move by 22, half the column step of 44, so their tiles sit between
                // those of the row above. A tile with radius 24 is about 41.6 wide, which leaves a
                // gap of about 2.4 to its neighbour in the row.
                const double cx = 34 + col * 44 + (row % 2) * 22, cy = 34 + row * 38;
                // The counter n runs on through all rows. Row 0 takes colours 0, 5, 4, 3, 2, 1 and
                // row 1 begins with (6 * 5 + 1) % 6 = 1, so a row shows each of the six colours
                // once and starts one colour later than the row above. Without adding the row, all
                // rows would be alike.
                draw.push_back(hexagon(cx, cy, 24, colours[(n++ * 5 + row) % 6]));
            }
        if (garden) draw.push_back(shadowed(icon("star", "#fff2b0", 60, 144, 96)));
    }
    // The frame comes last so that nothing covers it. Its fill ends in 00, fully transparent,
    // which keeps the scene visible. The stroke is set through back(), so these three lines must
    // stay together, with no other shape pushed in between.
    draw.push_back(rect(0, 0, W, H, "#00000000"));
    draw.back()["stroke"] = "#00000080";
    draw.back()["lineWidth"] = 4;
    return texture(W, H, draw);
}

// Puts a character's portrait on a badge. Its box of 100 starts at (14, 10) and so has its middle
// at (64, 60), close to that of the disc. The look goes into the drawing unchecked, as the
// character's name.
json characterPreview(const std::string& look, const std::string& colour) {
    return badge(colour, json::array({{{"shape", "character"},
                                       {"character", look},
                                       {"mood", "small_smile"},
                                       {"framing", "portrait"},
                                       {"x", 14},
                                       {"y", 10},
                                       {"width", 100},
                                       {"height", 100}}}));
}

json blueprint(const std::string& kind) {
    // Sheet, grid and object are added in this order so that the object lies over the lines. The
    // sheet runs from 14 to 114 across and from 20 to 108 down, and the loops stop short of its
    // far edges: the lines are at x = 24 to 108 and at y = 30 to 102.
    json draw = json::array({shadowed(rect(14, 20, 100, 88, "#2a5aa0", 4))});
    for (int x = 24; x < 114; x += 12) draw.push_back(rect(x, 20, 1, 88, "#ffffff30"));
    for (int y = 30; y < 108; y += 12) draw.push_back(rect(14, y, 100, 1, "#ffffff30"));
    draw.push_back(object(kind, 26, 30, 76, 68));
    return texture(SIDE, SIDE, draw);
}

// An item's picture: the object or pictogram alone, with its soft shadow.
json itemObject(const std::string& kind, const std::string& colour = "", double rotation = 0) {
    // The box of 104 leaves 12 free on each side of the 128 canvas, which gives room for the
    // shadow and for the corners of a turned object.
    return texture(SIDE, SIDE, json::array({shadowed(object(kind, 12, 12, 104, 104, colour, rotation))}));
}

json itemIcon(const std::string& name, const std::string& fill) {
    // Starts from the badge icon but larger, 92 instead of 62, as there is no disc around it. The
    // shadow that icon() sets is overwritten with a deeper one.
    json i = icon(name, fill, 92, 64, 62);
    i["shade"] = "linear";
    i["shadow"] = soft(4, 4, "#00000080");
    // The same icon once more, with a stroke and no fill, so a thin dark edge lies over the shaded
    // one. Its name, place and size repeat those of the first icon and must change together with
    // them.
    json outline = {{"shape", "icon"}, {"icon", name},          {"x", 64},       {"y", 62},
                    {"size", 92},      {"stroke", "#00000060"}, {"lineWidth", 2}};
    return texture(SIDE, SIDE, json::array({i, outline}));
}

// A bank pack's picture: a heap of `count` gems or coins on a lit plate, larger heaps
// for larger packs, and a ribbon for the one-time offer.
json bankHeap(const std::string& kind, int count, bool offer = false) {
    constexpr int W = 192, H = 144;
    // The plate goes in first, below the heap. For an offer it gets a golden tint instead of a
    // white one; the star that marks the offer is added after the heap so that no piece covers it.
    json draw = json::array({shadowed({{"shape", "ellipse"},
                                       {"cx", W / 2},
                                       {"cy", H - 26},
                                       {"r", 80},
                                       {"fill", offer ? "#f4d03f60" : "#ffffff40"}})});
    const bool gems = kind == "gem";
    // More than 6 pieces are drawn smaller to fit the canvas: 5 gems are 44 wide each, 8 gems are
    // 34.
    const double size = count > 6 ? 34 : 44;
    int placed = 0;
    for (int row = 0; placed < count; ++row) {
        // Rows hold 5, 4, 3, 2 and then 1 piece, and the last row takes what is left: 8 pieces
        // give 5 and 3, 14 give 5, 4, 3 and 2. The max() keeps a row from being empty; without it
        // a count above 15 would never be reached and the loop would not end. A count of 0 leaves
        // just the plate.
        const int inRow = std::min(count - placed, std::max(1, 5 - row));
        for (int i = 0; i < inRow; ++i, ++placed) {
            // Centres the row on x = 96, with a step of 0.8 of the size so that neighbours
            // overlap. For 8 pieces of 34 the step is 27.2: the first row runs from 96 - 2 * 27.2
            // = 41.6 to 150.4 at y = 104, and the second, of three, from 68.8 to 123.2 and 18.7
            // higher.
            const double x = W / 2.0 + (i - (inRow - 1) / 2.0) * size * 0.8;
            const double y = H - 40 - row * size * 0.55;
            if (gems) {
                // The count of placed pieces runs on across the rows, so pieces 0, 3, 6 and so on
                // get the lighter blue, whichever row they are in.
                json gem = icon("diamond", placed % 3 == 0 ? "#5dade2" : "#3498db", size, x, y);
                gem["shade"] = "linear";
                draw.push_back(gem);
            } else {
                // An object is placed by its corner and an icon by its middle, so half the size is
                // taken off to put coins where gems would be.
                json coin = object("coin", x - size / 2, y - size / 2, size, size);
                coin["shadow"] = soft(2, 2);
                draw.push_back(coin);
            }
        }
    }
    if (offer) draw.push_back(icon("star", "#f4d03f", 40, W - 28, 28));
    return texture(W, H, draw);
}

}  // namespace

// The names are relative to the pack's "common" folder, which packFiles() puts in front. Some
// drawings are listed under two names, such as task_icons/mode_night.png and icons/mode_night.png,
// so a new look for one has to be entered for the other as well. The argument of preview() selects
// the scene and must match a name tested there.
std::vector<Pictures::Recipe> Pictures::taskPictures() {
    return {
        {"task_icons/default.png", iconBadge("#2f80c0", "search")},
        {"task_icons/mode_night.png", iconBadge("#2c3e70", "moon", "#f7dc6f")},
        {"task_icons/collection.png", iconBadge("#d08a20", "cubes")},
        {"task_icons/anomaly.png", iconBadge("#7a3ab0", "magic")},
        {"task_icons/snetchen.png", iconBadge("#168a7a", "exchange")},
        {"task_icons/minigame.png", iconBadge("#3a9a4a", "gamepad")},
        {"task_icons/craft.png", iconBadge("#9a5a2a", "wrench")},
        {"task_icons/research.png", iconBadge("#1a8aa8", "flask")},
        {"task_icons/item.png", iconBadge("#7a8a2a", "search-plus")},
        {"task_icons/puzzle.png", iconBadge("#c04a3a", "puzzle-piece")},
        {"task_icons/repeated.png", iconBadge("#5a6ab0", "refresh")},
        {"task_icons/character_quest.png", iconBadge("#b05a8a", "comments")},
        {"icons/pier_pin.png", objectBadge("#2f7ab0", "anchor")},
        {"icons/warehouse_pin.png", objectBadge("#8a3a2a", "crate")},
        {"icons/lighthouse_pin.png", objectBadge("#1d2a4a", "lighthouse")},
        {"icons/harbour_lab_pin.png", iconBadge("#2f8a5a", "flask")},
        {"icons/craft_harbour_pin.png", iconBadge("#8a5a2a", "wrench")},
        {"icons/dome_pin.png", objectBadge("#3a2a6a", "telescope")},
        {"icons/archive_pin.png", objectBadge("#6a4a2a", "books")},
        {"icons/mode_night.png", iconBadge("#2c3e70", "moon", "#f7dc6f")},
        {"icons/puzzle.png", iconBadge("#d07a20", "puzzle-piece")},
        {"icons/puzzlePiece.png", iconBadge("#c0392b", "puzzle-piece", "#ffe08a")},
        {"icons/puzzles.png", iconBadge("#8e44ad", "puzzle-piece")},
        {"icons/collections.png", iconBadge("#d08a20", "cubes")},
        {"icons/repeated.png", iconBadge("#5a6ab0", "refresh")},
        {"icons/game_pair_pin.png", iconBadge("#16a085", "th")},
        {"icons/game_think_pin.png", iconBadge("#d4ac0d", "lightbulb")},
        {"icons/Hexagons.png",
         badge("#2c6a9a", json::array({hexagon(50, 50, 18, "#e74c3c"), hexagon(82, 50, 18, "#f1c40f"),
                                       hexagon(66, 78, 18, "#2ecc71")}))},
        {"loca_previews/pier.png", preview("pier")},
        {"loca_previews/warehouse.png", preview("warehouse")},
        {"loca_previews/lighthouse.png", preview("lighthouse")},
        {"loca_previews/dome.png", preview("dome")},
        {"loca_previews/archive.png", preview("archive")},
        {"loca_previews/warehouse_pair.png", preview("warehouse_pair")},
        {"loca_previews/harbour_square_hexagon.png", preview("harbour_square_hexagon")},
        {"loca_previews/star_garden_hexagon.png", preview("star_garden_hexagon")},
        {"loca_previews/harbour_lab.png", preview("harbour_lab")},
        {"loca_previews/craft_harbour.png", preview("craft_harbour")},
        {"chars_previews/astronomer_ilya.png", characterPreview("astronomer_ilya", "#3a4a7a")},
        {"chars_previews/inspector_vera.png", characterPreview("inspector_vera", "#8a5a3a")},
        // An exchange task's icon and preview in the quest window show the stall's keeper.
        {"snetchens/dockmaster_oleg.png", characterPreview("dockmaster_oleg", "#168a7a")},
        {"snetchens/dockmaster_oleg_prev.png", characterPreview("dockmaster_oleg", "#2f6a9a")},
    };
}

// Four of the badges carry two icons, passed as an array: the main one up and left of the middle
// and a smaller one towards the lower right. The second is drawn over the first where they
// overlap, so their order in the array matters.
std::vector<Pictures::Recipe> Pictures::buffPictures() {
    return {
        {"espresso.png", iconBadge("#6e4a2e", "coffee")},
        {"hearty_meal.png", iconBadge("#c0392b", "cutlery")},
        {"double_exp.png", badge("#8e44ad", json::array({icon("star", "#f7dc6f", 50, 50, 58),
                                                         icon("star", "#ffffff", 40, 82, 76)}))},
        {"cheap_rooms.png", badge("#2f7ab0", json::array({icon("home", "#ffffff", 56, 58, 60),
                                                          icon("tag", "#f7dc6f", 34, 86, 86)}))},
        {"big_flask.png", iconBadge("#1a8aa8", "flask")},
        {"lucky_charm.png", iconBadge("#27ae60", "leaf")},
        {"extra_finds.png", iconBadge("#d35400", "search-plus")},
        {"quick_lab.png", badge("#16a085", json::array({icon("flask", "#ffffff", 56, 56, 62),
                                                        icon("bolt", "#f7dc6f", 36, 86, 84)}))},
        {"cheap_lab.png", badge("#2c8a6a", json::array({icon("flask", "#ffffff", 56, 56, 62),
                                                        icon("tag", "#f7dc6f", 34, 86, 86)}))},
        {"golden_touch.png", iconBadge("#d4ac0d", "hand-paper")},
        {"vip.png", iconBadge("#6a1b9a", "certificate", "#f7dc6f")},
        {"extra_time.png", iconBadge("#2980b9", "clock")},
        {"fewer_items.png", iconBadge("#7f8c8d", "list")},
        {"puzzle_luck.png", iconBadge("#c0392b", "puzzle-piece")},
        {"mystery_gift.png", iconBadge("#e84393", "gift")},
    };
}

// Several items share one object and differ in colour and rotation, as the four trunks do. Objects
// on a badge use the box 84 by 70 from (22, 28), whose middle is (64, 63), near that of the disc.
// The empty colour of tilted_frame.png is there to reach the rotation argument behind it. A name
// may also occur in another list, as lucky_charm.png does among the buffs, because packFiles()
// uses a different folder for each.
std::vector<Pictures::Recipe> Pictures::itemPictures() {
    return {
        {"activ_dictaphone.png", itemObject("dictaphone")},
        {"activ_eraser.png", itemObject("eraser")},
        {"activ_gluestick.png", itemObject("gluestick")},
        {"activ_notepad.png", itemObject("notepad")},
        {"activ_ruler.png", itemObject("ruler")},
        {"activ_sharpener.png", itemObject("sharpener")},
        {"activ_tokens.png", itemObject("tokens")},
        {"ben_package.png", itemObject("carton", "#b58a57")},
        {"bp_harbour_kit.png", blueprint("toolbox")},
        {"bp_telescope_lens.png", blueprint("lens")},
        {"bp_tide_chart.png", blueprint("chart")},
        {"brass_ring.png", itemObject("ring")},
        {"captain_log.png", itemObject("logbook", "#6a3a22")},
        {"cat_collar.png", itemIcon("paw", "#c0392b")},
        {"chart_fragment.png", itemObject("chart", "#e8d9a8", 12)},
        {"chest_big.png", itemObject("trunk", "#8a5a2a")},
        {"chest_offer.png", itemObject("trunk", "#6a2a8a")},
        {"chest_small.png", itemObject("trunk", "#5a3a22", -8)},
        {"video_ads_reward.png", itemObject("trunk", "#2a6a8a", 6)},
        {"coll_taro.png", itemIcon("eye", "#8e44ad")},
        {"taro_1.png", itemIcon("moon", "#5b6ee1")},
        {"taro_2.png", itemIcon("sun", "#f39c12")},
        {"taro_3.png", itemIcon("star", "#f1c40f")},
        {"taro_4.png", itemIcon("eye", "#16a085")},
        {"taro_5.png", itemIcon("magic", "#9b59b6")},
        {"cloud_bottle.png", itemObject("bottle", "#8ac8e8")},
        {"coffee.png", itemIcon("coffee", "#8a5a3a")},
        {"coin_1.png", itemObject("coin", "#b87333")},
        {"coin_2.png", itemObject("coin", "#c0c4cc")},
        {"coin_3.png", itemObject("coin", "#e8b830")},
        {"comet_photo.png", itemObject("picture", "#9aa0a8", 6)},
        {"craft_harbour_slot.png", itemIcon("flask", "#b0703a")},
        {"energy.png", itemIcon("bolt", "#f5c518")},
        {"energy_drink.png", itemObject("bottle", "#2ecc71")},
        {"fan.png", itemObject("fan")},
        {"gargoyle_statue.png", itemIcon("user-secret", "#8a8a90")},
        {"glass.png", itemIcon("glass", "#8ac8e8")},
        {"harbour_lab_slot.png", itemIcon("flask", "#2f8a5a")},
        {"harbour_shells.png", itemObject("shell", "#f0a8a0")},
        {"hard.png", itemIcon("diamond", "#3498db")},
        {"heater.png", itemIcon("fire", "#e67e22")},
        {"hourglass.png", itemIcon("hourglass-half", "#c9a640")},
        {"ice_crystal.png", itemIcon("snowflake", "#7fd3f0")},
        {"ink.png", itemIcon("tint", "#6a3ab0")},
        {"lantern_token.png", itemObject("lantern")},
        {"lucky_charm.png", itemIcon("leaf", "#27ae60")},
        {"mirror.png", itemObject("mirror")},
        {"old_coins.png", itemObject("coin", "#a8884a", -12)},
        {"old_letter.png", itemIcon("envelope", "#e8d9a8")},
        {"paper.png", itemIcon("file-text", "#f4f1ea")},
        {"patrol_whistle.png", itemObject("whistle")},
        {"pier_key.png", itemIcon("key", "#c9a640")},
        {"pp_1_1.png", badge("#1f5f8b", object("buoy", 22, 28, 84, 70, "#e74c3c"))},
        {"pp_1_2.png", badge("#1f5f8b", object("anchor", 22, 28, 84, 70, "#c0c4cc"))},
        {"pp_1_3.png", badge("#1f5f8b", object("oar", 22, 28, 84, 70, "#b58a57"))},
        {"pp_1_4.png", badge("#1f5f8b", object("flag", 22, 28, 84, 70, "#f5c518"))},
        {"pp_1_5.png", badge("#1f5f8b", object("porthole", 22, 28, 84, 70, "#8ac8e8"))},
        {"pp_1_6.png", badge("#1f5f8b", object("lighthouse", 22, 28, 84, 70, "#f4f1ea"))},
        {"pp_2_1.png", iconBadge("#3a2a6a", "puzzle-piece", "#d8d0f0")},
        {"pp_2_2.png", iconBadge("#3a2a6a", "puzzle-piece", "#ffe08a")},
        {"pp_2_3.png", iconBadge("#3a2a6a", "puzzle-piece", "#a8e0f0")},
        {"pp_2_4.png", iconBadge("#3a2a6a", "puzzle-piece", "#f0b8d8")},
        {"puzzle_1.png", badge("#1f5f8b", object("lighthouse", 22, 28, 84, 70, "#e74c3c"))},
        {"puzzle_2.png", badge("#3a2a6a", object("chart", 22, 28, 84, 70, "#f0e0a0"))},
        {"racing_watch.png", itemObject("clock", "#f4f1ea")},
        {"relic_bell.png", itemObject("bell")},
        {"relic_compass.png", itemObject("compass")},
        {"research_lens.png", itemObject("lens", "#6a7a8a")},
        {"rusty_anchor.png", itemObject("anchor", "#8a5a3a")},
        {"salt.png", itemObject("jar", "#f4f4f4")},
        {"sandwich.png", itemObject("sandwich")},
        {"shell_1.png", itemObject("shell", "#f0b8b0")},
        {"shell_2.png", itemObject("shell", "#f0d890", 15)},
        {"shell_3.png", itemObject("shell", "#c8b8e8", -15)},
        {"shell_4.png", itemObject("starfish")},
        {"ship_relics.png", itemIcon("ship", "#6a4a2a")},
        {"soft.png", itemObject("coin")},
        {"star_chart_1.png", badge("#3a2a6a", object("chart", 22, 28, 84, 70, "#d8d0f0"))},
        {"star_chart_2.png", badge("#2a4a6a", object("chart", 22, 28, 84, 70, "#d0e8f0"))},
        {"star_chart_3.png", badge("#6a2a4a", object("chart", 22, 28, 84, 70, "#f0d8d0"))},
        {"starter_pack.png", itemIcon("gift", "#e84393")},
        {"telescope_lens.png", itemObject("lens")},
        {"tide_chart.png", itemObject("chart")},
        {"tilted_frame.png", itemObject("picture", "", 14)},
        {"tower_key.png", itemIcon("key", "#6d7279")},
        {"vip_card.png", itemIcon("credit-card", "#d4ac0d")},
        // The food shop's offers.
        {"coffee_cup.png", itemObject("cup", "#f4f1ea")},
        {"cake.png", itemIcon("birthday-cake", "#e84393")},
        {"steak.png", itemIcon("cutlery", "#8a5a3a")},
        {"reward_video.png", itemIcon("play-circle", "#e67e22")},
    };
}

std::vector<Pictures::Recipe> Pictures::powerUpPictures() {
    // A cone of light and a tilted, rounded bar for the torch. The cone comes first so that the
    // bar lies over it where they meet. Its gradient starts at the narrow end, (60, 52), and grows
    // fainter to the right, from f0 to 20 in the last two digits. As an array, both shapes are
    // added to the badge one after the other.
    json beam = json::array(
        {{{"shape", "polygon"},
          {"points", {{60, 52}, {106, 22}, {112, 70}}},
          {"fill", {{"linear", {60, 52, 110, 46}}, {"stops", {{0, "#fff6c0f0"}, {1, "#fff6c020"}}}}}},
         {{"shape", "rect"},
          {"x", 24},
          {"y", 62},
          {"width", 50},
          {"height", 20},
          {"radius", 6},
          {"fill", "#c0c4cc"},
          {"shade", "linear"},
          {"rotation", -34},
          {"shadow", soft(2, 2)}}});
    return {
        {"items/bomb.png", iconBadge("#e67e22", "bomb", "#2b2b30")},
        {"items/laser.png", iconBadge("#b03a2e", "crosshairs")},
        {"items/flash_light.png", badge("#1f4a8a", beam)},
        {"items/over_time.png", iconBadge("#27ae60", "hourglass-half", "#fff2b0")},
    };
}

// These go into the pack's "anomaly" folder. The picture no_anomaly.png is not among them: it
// belongs to appPictures() and is written below the app's folder instead.
std::vector<Pictures::Recipe> Pictures::anomalyPictures() {
    return {
        {"clouds.png", iconBadge("#5a7ab8", "cloud", "#f2f4f8")},
        {"frost.png", iconBadge("#7ab8dc", "snowflake")},
        {"flip.png", iconBadge("#8a5ab0", "arrows-h", "#fff2cc")},
        {"garguly.png", iconBadge("#6e6e76", "user-secret", "#d8d8d0")},
        {"race_time.png", iconBadge("#d8732f", "clock")},
    };
}

// Returns the drawing alone, with no file name, so packFiles() names and paints it separately from
// the lists.
json Pictures::collectionIndicator() {
    return objectBadge("#1a8a72", "trunk", "#8a5a2a");
}

std::vector<Pictures::Recipe> Pictures::appPictures() {
    const auto pickup = [](const std::string& colour, const json& symbol) {
        // Half the usual side. badge() shrinks the disc but not the symbol, so symbols passed here
        // are laid out for 64: icons sit at (32, 32), and the coin's box of 36 from (14, 13) has
        // its middle at (32, 31), exactly on the disc's.
        return badge(colour, symbol, 64);
    };
    // A ring with two bars that cross at (32, 32): 28.5 + 7 / 2 and 4 + 56 / 2 are both 32. The
    // corner radius of 3.5 is half the bar's width, which makes the ends round. The white dot has
    // to come last, or the bars would cover it.
    json cross =
        texture(64, 64,
                json::array({{{"shape", "ellipse"},
                              {"cx", 32},
                              {"cy", 32},
                              {"r", 22},
                              {"stroke", "#ff4033e6"},
                              {"lineWidth", 3}},
                             {{"shape", "rect"},
                              {"x", 28.5},
                              {"y", 4},
                              {"width", 7},
                              {"height", 56},
                              {"radius", 3.5},
                              {"fill", "#ff4033e6"}},
                             {{"shape", "rect"},
                              {"x", 4},
                              {"y", 28.5},
                              {"width", 56},
                              {"height", 7},
                              {"radius", 3.5},
                              {"fill", "#ff4033e6"}},
                             {{"shape", "ellipse"}, {"cx", 32}, {"cy", 32}, {"r", 4}, {"fill", "#ffffff"}}}));
    // The demo friends' photos, which the social stand-ins' answers name.
    const auto portrait = [](const std::string& character, const std::string& mood, const std::string& inner,
                             const std::string& outer) {
        // The radial fill gives two circles as x, y and radius: a small one at (64, 54) in the
        // inner colour and one of 96 around (64, 64) in the outer. The corners are about 90.5 from
        // the middle, so the gradient reaches past them. The character's box ends at 8 + 120 =
        // 128, the lower edge of the photo.
        return texture(
            128, 128,
            json::array(
                {{{"shape", "rect"},
                  {"x", 0},
                  {"y", 0},
                  {"width", 128},
                  {"height", 128},
                  {"fill", {{"radial", {64, 54, 6, 64, 64, 96}}, {"stops", {{0, inner}, {1, outer}}}}}},
                 {{"shape", "character"},
                  {"character", character},
                  {"mood", mood},
                  {"framing", "portrait"},
                  {"x", 4},
                  {"y", 8},
                  {"width", 120},
                  {"height", 120}}}));
    };
    // The assistant appears twice, as friend_4 and friend_8; mood and background colours tell the
    // two photos apart.
    std::vector<Recipe> photos = {
        {"social/photos/friend_1.png", portrait("dockmaster_oleg", "smile", "#f4e4c4", "#8a6a3a")},
        {"social/photos/friend_2.png", portrait("keeper_mira", "small_smile", "#d8f0e0", "#3a8a5a")},
        {"social/photos/friend_3.png", portrait("astronomer_ilya", "normal", "#dce0f8", "#3a4a9a")},
        {"social/photos/friend_4.png", portrait("assistant", "smile", "#f8dce8", "#9a3a6a")},
        {"social/photos/friend_5.png", portrait("festival_host", "funny", "#f8f0c8", "#b08a20")},
        {"social/photos/friend_6.png", portrait("inspector_vera", "small_smile", "#e0f4f8", "#2a7a8a")},
        {"social/photos/friend_7.png", portrait("player", "surprised", "#f0e0d0", "#7a4a2a")},
        {"social/photos/friend_8.png", portrait("assistant", "hopeful", "#e8e0f8", "#5a3a8a")},
    };
    // The names are relative to the "common" folder below the app's path. In the room preview the
    // window, from 100 to 190 across, comes before the curtains, whose box from 80 to 210 reaches
    // past it on both sides. The furniture is added after wall and floor, which meet at y = 120.
    std::vector<Recipe> pictures = {
        {"items/drop_energy.png", pickup("#2980b9", icon("bolt", "#f7dc6f", 34, 32, 32))},
        {"items/drop_cash.png", pickup("#27ae60", icon("money", "#e8f8e0", 34, 32, 32))},
        {"items/drop_coin.png", pickup("#e8b830", object("coin", 14, 13, 36, 36, "#f5cd3a"))},
        {"items/drop_exp.png", pickup("#8e44ad", icon("star", "#f7dc6f", 34, 32, 32))},
        {"items/unknow_item.png", iconBadge("#8a9096", "question")},
        {"items/puzzle_pieces.png", iconBadge("#8e44ad", "puzzle-piece")},
        {"cross.png", cross},
        {"no_anomaly.png", iconBadge("#5a3a72", "ban")},
        // A laboratory task's preview in the quest window: its laboratory.
        {"crafters/harbour_lab_prev.png", iconBadge("#2f8a5a", "flask", "#e8f8e0")},
        {"crafters/craft_harbour_prev.png", iconBadge("#8a5a2a", "wrench", "#f4e2c0")},
        {"crafters/observatory_lab_prev.png", objectBadge("#4a3a8a", "telescope")},
        // The comfort window's picture of the apartment.
        {"player_room_preview.png",
         texture(280, 180,
                 json::array({rect(0, 0, 280, 120, vertical(0, 120, "#e8d8b8", "#cdb890")),
                              rect(0, 120, 280, 60, vertical(120, 180, "#9a6a3c", "#6e4a2a")),
                              rect(100, 14, 90, 74, vertical(14, 88, "#2c3e6a", "#f2c94c"), 3),
                              object("curtains", 80, 6, 130, 100, "#7a2e3e"),
                              object("bookcase", 10, 30, 50, 90, "#6e4a2e"),
                              object("sofa", 150, 96, 120, 60, "#3a6a8a"),
                              object("armchair", 20, 110, 60, 60, "#a04a3a"),
                              object("coffee_table", 96, 140, 70, 32, "#7a5230")}))},
    };
    // Joins both lists, so appFiles() can paint them in one loop and under one folder.
    pictures.insert(pictures.end(), photos.begin(), photos.end());
    return pictures;
}

std::vector<uint8_t> Pictures::defaultAvatarJpeg() {
    // The avatar is painted here and returned as bytes, because it is a JPEG while the recipes are
    // turned into PNG. JPEG has no transparency, so the first shape fills the whole square of 256.
    // The outer circle's radius of 190 reaches beyond the corners, which are about 181 from the
    // middle.
    const auto picture = paintTexture(texture(256, 256,
                                              json::array({{{"shape", "rect"},
                                                            {"x", 0},
                                                            {"y", 0},
                                                            {"width", 256},
                                                            {"height", 256},
                                                            {"fill",
                                                             {{"radial", {128, 110, 10, 128, 128, 190}},
                                                              {"stops", {{0, "#d8e8f4"}, {1, "#5a7a9a"}}}}}},
                                                           {{"shape", "character"},
                                                            {"character", "player"},
                                                            {"mood", "small_smile"},
                                                            {"framing", "portrait"},
                                                            {"x", 8},
                                                            {"y", 16},
                                                            {"width", 240},
                                                            {"height", 240}}})),
                                      "the default avatar");
    return drawing::jpeg(*picture, 90);
}

// The gem packs are the "hard" files and the coin packs the "soft" ones. Counts rise with the
// number in the name, so the heaps grow too. From hard_4 and soft_2 on the count is above 6 and
// bankHeap() changes to the smaller pieces. The offer is the one heap that gets the tinted plate
// and the star.
std::vector<Pictures::Recipe> Pictures::bankPictures() {
    return {
        {"hard_1.png", bankHeap("gem", 1)},           {"hard_2.png", bankHeap("gem", 3)},
        {"hard_3.png", bankHeap("gem", 5)},           {"hard_4.png", bankHeap("gem", 8)},
        {"hard_5.png", bankHeap("gem", 11)},          {"hard_6.png", bankHeap("gem", 14)},
        {"hard_offer.png", bankHeap("gem", 9, true)}, {"soft_1.png", bankHeap("coin", 3)},
        {"soft_2.png", bankHeap("coin", 7)},          {"soft_3.png", bankHeap("coin", 12)},
    };
}

namespace {

// A piece of furniture on the wall and floor of the apartment, in the colour of its level.
json decorLevel(const std::string& kind, const std::string& colour, const std::string& wall) {
    // The wall fills the whole 240 by 150 with rounded corners, and the floor covers it from 112
    // down with square ones, so the two upper corners stay round and the lower two do not.
    json draw = json::array({rect(0, 0, 240, 150, vertical(0, 150, wall, "#cdb890"), 10),
                             rect(0, 112, 240, 38, vertical(112, 150, "#9a6a3c", "#6e4a2a"), 0)});
    // The box of 160 leaves 40 on either side and ends at 8 + 134 = 142, inside the floor's 112 to
    // 150, so the piece stands on the floor and not on the line where it meets the wall.
    json piece = object(kind, 40, 8, 160, 134, colour);
    piece["shadow"] = soft(3, 3);
    draw.push_back(piece);
    return texture(240, 150, draw);
}

}  // namespace

// File names join a piece and a number. The files with 0 share the grey worn colour and one wall
// colour; higher numbers get a colour of their own and a warmer wall. The first argument of
// decorLevel() is the object to draw and can differ from the file name: the bookshelf files draw a
// "bookcase".
std::vector<Pictures::Recipe> Pictures::decorPictures() {
    const char* worn = "#8a8580";
    return {
        {"sofa_0.png", decorLevel("sofa", worn, "#d8d0c0")},
        {"sofa_1.png", decorLevel("sofa", "#3a6a8a", "#e8d8b8")},
        {"sofa_2.png", decorLevel("sofa", "#7a4a2a", "#f0dcb0")},
        {"lamp_0.png", decorLevel("lamp", worn, "#d8d0c0")},
        {"lamp_1.png", decorLevel("lamp", "#c8b890", "#e8d8b8")},
        {"lamp_2.png", decorLevel("lamp", "#d4a838", "#ecd8b0")},
        {"lamp_3.png", decorLevel("lamp", "#f2c94c", "#f4dca8")},
        {"bookshelf_0.png", decorLevel("bookcase", worn, "#d8d0c0")},
        {"bookshelf_1.png", decorLevel("bookcase", "#6e4a2e", "#e8d8b8")},
        {"armchair_0.png", decorLevel("armchair", worn, "#d8d0c0")},
        {"armchair_1.png", decorLevel("armchair", "#a04a3a", "#e8d8b8")},
        {"armchair_2.png", decorLevel("armchair", "#5a3a72", "#f0dcb0")},
        {"curtains_0.png", decorLevel("curtains", worn, "#d8d0c0")},
        {"curtains_1.png", decorLevel("curtains", "#7a2e3e", "#e8d8b8")},
        {"curtains_2.png", decorLevel("curtains", "#2c3e6a", "#f0dcb0")},
        {"coffee_table_1.png", decorLevel("coffee_table", "#7a5230", "#e8d8b8")},
        {"coffee_table_2.png", decorLevel("coffee_table", "#a0703a", "#f0dcb0")},
    };
}

// The special offers' right-panel icons, named by the offer records' "icon".
std::vector<Pictures::Recipe> Pictures::offerPictures() {
    // Gift and star are each used twice. Disc and icon colour tell them apart: harbour.png has a
    // white gift on red and finale.png a yellow one on pink, so keep these colours distinct.
    return {
        {"harbour.png", iconBadge("#c0392b", "gift")},
        {"lighthouse.png", iconBadge("#2980b9", "star")},
        {"pier.png", iconBadge("#16a085", "tag")},
        {"payment.png", iconBadge("#d4ac0d", "certificate", "#ffffff")},
        {"return.png", iconBadge("#8e44ad", "home")},
        {"observatory.png", iconBadge("#2c3e50", "star", "#f7dc6f")},
        {"dome.png", iconBadge("#1a8aa8", "bolt")},
        {"finale.png", iconBadge("#e84393", "gift", "#f7dc6f")},
    };
}

// Paints the recipes one by one and keeps the PNG bytes in memory; storing them is up to the
// caller. A recipe's name can hold folders, as "social/photos/friend_1.png" does, so these have to
// exist before the file is written, which writeFilesAtomically() sees to. Names must stay
// relative, since joining an absolute path would drop the app's folder.
std::vector<OutputFile> Pictures::appFiles(const std::filesystem::path& app) {
    std::vector<OutputFile> files;
    for (const Recipe& r : appPictures())
        files.push_back({app / "common" / r.file, paintTexture(r.drawing, r.file)->png()});
    return files;
}

std::vector<OutputFile> Pictures::packFiles(const std::filesystem::path& packSources) {
    std::vector<OutputFile> files;
    // Appends to the list through the captured reference. Names must be unique within a folder,
    // also across the two lists that both go to "common": two entries with one path would make
    // writeFilesAtomically() fail at the second rename.
    const auto add = [&](const std::filesystem::path& folder, const std::vector<Recipe>& recipes) {
        for (const Recipe& r : recipes)
            files.push_back({folder / r.file, paintTexture(r.drawing, r.file)->png()});
    };
    add(packSources / "common", taskPictures());
    add(packSources / "common", powerUpPictures());
    add(packSources / "buffs", buffPictures());
    add(packSources / "items", itemPictures());
    add(packSources / "anomaly", anomalyPictures());
    add(packSources / "bank", bankPictures());
    add(packSources / "decor", decorPictures());
    add(packSources / "offers", offerPictures());
    // The last two files bypass add(): the indicator is a bare drawing without a recipe, so its
    // name is given here, and the avatar arrives as finished JPEG bytes that must not be painted
    // again.
    files.push_back({packSources / "common/task_icons/collection_side.png",
                     paintTexture(collectionIndicator(), "collection_side.png")->png()});
    files.push_back({packSources / "common/awatars/default_img.jpg", defaultAvatarJpeg()});
    return files;
}

}  // namespace content
