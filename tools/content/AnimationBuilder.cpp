/*
 * Turns an authoring description in JSON into the bytes of a zip with a symbol library, an atlas
 * description and an atlas picture. Hexagon boards are rewritten first as plain textures and
 * symbols, so the later steps meet only those two kinds. The symbols then get their durations and
 * tweens written out, while the textures are drawn, sorted and packed into one picture. The steps
 * hand JSON values to one another and share no mutable state. Failures carry the path of the
 * offending field where one is known, and the outermost call adds the source name if it is
 * lacking.
 */
#include "AnimationBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "CairoSurface.h"
#include "DescriptionFile.h"
#include "TexturePainter.h"
#include "ZipWriter.h"
#include "platform/anim/AnimationPack.h"
#include "platform/anim/JsonFields.h"
#include "platform/core/Error.h"

namespace content {

using nlohmann::json;
using platform::anim::JsonFields;
using platform::core::Error;

namespace {

// Added to the right of and below each texture, also at the bin's edge: a 62 pixel wide texture
// just fits a 64 pixel bin, and one of 63 needs the next width.
constexpr int PADDING = 2;
constexpr int MAX_ATLAS_SIDE = 4096;
constexpr const char* PICTURE_FILE = "atlas.png";

struct Placed {
    std::string name;
    std::unique_ptr<CairoSurface> surface;
    int x = 0, y = 0;
};

// Places the textures (tallest first) in rows of a `width` x `height` bin; false when
// they do not all fit.
bool packRows(std::vector<Placed>& textures, int width, int height) {
    // The next free corner in the current row, and the height of the tallest texture in that row
    // so far.
    int x = 0, y = 0, rowHeight = 0;
    for (auto& t : textures) {
        const int w = t.surface->width() + PADDING, h = t.surface->height() + PADDING;
        // A texture wider than the whole bin would still overrun the edge after the wrap to a new
        // row below.
        if (w > width) return false;
        if (x + w > width) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        if (y + h > height) return false;
        // A failed attempt leaves some places already written; the next attempt starts again from
        // the first texture and overwrites them.
        t.x = x;
        t.y = y;
        x += w;
        rowHeight = std::max(rowHeight, h);
    }
    return true;
}

// The smallest power-of-two bin (wide before tall) that takes every texture.
std::pair<int, int> packTextures(std::vector<Placed>& textures) {
    // Tries 64x64, 128x64, 128x128, 256x128 and so on up to 4096x4096. The successful call has
    // also stored the places, so nothing may repack the textures afterwards.
    for (int height = 64; height <= MAX_ATLAS_SIDE; height *= 2)
        for (int width : {height, height * 2})
            if (width <= MAX_ATLAS_SIDE && packRows(textures, width, height)) return {width, height};
    throw Error("the textures do not fit into one " + std::to_string(MAX_ATLAS_SIDE) + "x" +
                std::to_string(MAX_ATLAS_SIDE) + " atlas");
}

// Draws every texture, packs them and gives the atlas picture and its atlas.json.
std::pair<std::vector<uint8_t>, json> buildAtlas(const JsonFields& root) {
    std::vector<Placed> textures;
    const json& list = root.object("textures");
    // A JSON object iterates in key order, so the textures arrive sorted by name whatever their
    // order in the source text.
    for (auto it = list.begin(); it != list.end(); ++it)
        textures.push_back({it.key(), paintTexture(it.value(), root.at("textures") + "." + it.key())});
    if (textures.empty()) root.fail("textures", "must hold at least one texture");
    // Tallest first packs tighter; the name keeps the order fixed.
    std::stable_sort(textures.begin(), textures.end(), [](const Placed& a, const Placed& b) {
        // Equal heights compare as neither before the other, which lets the stable sort keep the
        // name order among them.
        return a.surface->height() > b.surface->height();
    });
    const auto [width, height] = packTextures(textures);
    CairoSurface atlas(width, height);
    cairo_t* cr = cairo_create(atlas.get());
    json regions = json::array();
    for (const auto& t : textures) {
        // Outside its own area the source surface is transparent, so painting over the whole atlas
        // leaves the textures drawn before it alone.
        cairo_set_source_surface(cr, t.surface->get(), t.x, t.y);
        cairo_paint(cr);
        regions.push_back({{"name", t.name},
                           {"x", t.x},
                           {"y", t.y},
                           {"width", t.surface->width()},
                           {"height", t.surface->height()}});
    }
    cairo_destroy(cr);
    json description = {{"version", 1}, {"image", PICTURE_FILE}, {"scale", 1}, {"regions", regions}};
    return {atlas.png(), description};
}

// A value that is present but not a number counts as missing and gives the fallback.
double numberOr(const json& part, const char* key, double fallback) {
    const auto it = part.find(key);
    return it != part.end() && it->is_number() ? it->get<double>() : fallback;
}

// The parts of `from` moved a fraction `t` of the way to those of `to`.
json interpolate(const json& from, const json& to, double t, const std::string& path) {
    // Missing parts count as an empty list, so two keyframes without parts tween to an empty one.
    const json& a = from.value("parts", json::array());
    const json& b = to.value("parts", json::array());
    if (!a.is_array() || !b.is_array() || a.size() != b.size())
        throw Error(path + ": a tween needs the same parts in both keyframes");
    // The fallbacks are the neutral placement: 1 for scales and alpha, 0 for the rest. Keys
    // outside this table are not blended and keep the first keyframe's value.
    static const std::map<std::string, double> MOVING = {
        {"x", 0},     {"y", 0},     {"scaleX", 1}, {"scaleY", 1}, {"rotation", 0},
        {"skewX", 0}, {"skewY", 0}, {"pivotX", 0}, {"pivotY", 0}, {"alpha", 1}};
    json parts = json::array();
    // Parts are paired by their index, not looked up by name, so a reordered list fails even when
    // it holds the same parts.
    for (size_t i = 0; i < a.size(); ++i) {
        if (!a[i].is_object() || !b[i].is_object() ||
            a[i].value("texture", "") != b[i].value("texture", "") ||
            a[i].value("symbol", "") != b[i].value("symbol", "") ||
            a[i].value("name", "") != b[i].value("name", ""))
            throw Error(path + ".parts[" + std::to_string(i) +
                        "]: a tween needs the same part in both keyframes");
        json part = a[i];
        for (const auto& [key, fallback] : MOVING) {
            const double start = numberOr(a[i], key.c_str(), fallback);
            const double end = numberOr(b[i], key.c_str(), fallback);
            // A key that is absent and equal on both sides stays out of the result. With alpha
            // absent at the start and 0 at the end, t = 0.25 gives 1 + (0 - 1) * 0.25 = 0.75.
            // Rotation is blended as a plain number: from 350 to 10 the halfway value is 180.
            if (start != end || part.contains(key)) part[key] = start + (end - start) * t;
        }
        parts.push_back(std::move(part));
    }
    return parts;
}

// Rewrites a layer's keyframes so that none depends on its successor any more: plain ones get a
// duration, tweened ones become a run of single-frame keyframes. The layer's other fields are
// copied unchanged.
json expandLayer(const json& layer, int frames, const std::string& path) {
    const JsonFields f(layer, path);
    const json& keys = f.array("keyframes");
    json out = layer;
    json expanded = json::array();
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string keyPath = f.at("keyframes") + "[" + std::to_string(i) + "]";
        const JsonFields k(keys[i], keyPath);
        const int frame = k.integer("frame", 1, frames);
        // The last keyframe runs to the end of the timeline, as if another followed at frames + 1:
        // with 10 frames, a last keyframe at 7 gets 11 - 7 = 4 frames.
        const int next =
            i + 1 < keys.size() ? JsonFields(keys[i + 1], keyPath).integer("frame", 1, frames) : frames + 1;
        json key = keys[i];
        key.erase("tween");
        if (!k.boolean("tween", false)) {
            // A duration given by the description wins over the computed one.
            if (!k.has("duration") && next > frame) key["duration"] = next - frame;
            expanded.push_back(std::move(key));
            continue;
        }
        if (i + 1 >= keys.size()) throw Error(keyPath + ": a tween needs a following keyframe");
        if (next <= frame) throw Error(keyPath + ": a tween needs a later keyframe after it");
        // The end frame is left to the next keyframe itself. Keyframes at 1 and 5 give steps at 1,
        // 2, 3 and 4 with fractions 0, 0.25, 0.5 and 0.75; the cast to double keeps these from
        // becoming integer divisions.
        for (int at = frame; at < next; ++at) {
            json step = key;
            step["frame"] = at;
            // Replaces any duration copied from the tweened keyframe, since each step covers one
            // frame.
            step["duration"] = 1;
            step["parts"] = interpolate(keys[i], keys[i + 1], double(at - frame) / (next - frame), keyPath);
            expanded.push_back(std::move(step));
        }
    }
    out["keyframes"] = std::move(expanded);
    return out;
}

json expandSymbols(const JsonFields& root) {
    json symbols = json::array();
    const json& list = root.array("symbols");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string path = root.at("symbols") + "[" + std::to_string(i) + "]";
        const JsonFields s(list[i], path);
        json symbol = list[i];
        // Only movies have layers to expand; symbols of other types are copied as they are.
        if (s.string("type", "") == "movie") {
            const int frames = s.integer("frames", 1, 100000);
            json layers = json::array();
            const json& source = s.array("layers");
            for (size_t j = 0; j < source.size(); ++j)
                layers.push_back(
                    expandLayer(source[j], frames, s.at("layers") + "[" + std::to_string(j) + "]"));
            symbol["layers"] = std::move(layers);
        }
        symbols.push_back(std::move(symbol));
    }
    return symbols;
}

// The description's "hexBoards" cut its "scene" into hexagonal tiles: each board is a
// movie symbol holding one image a tile, named "hex" and its number in reading order, at
// the tile's place in the scene. A board of n rings has 1 + 3n(n + 1) flat-topped tiles
// of the given radius around the scene's centre.
json expandHexBoards(const json& description, const std::string& sourceName) {
    const JsonFields root(description, sourceName);
    if (!root.has("hexBoards")) return description;
    json out = description;
    // Only the copy loses these two fields; the boards and the scene are still read from the
    // untouched `description`.
    out.erase("hexBoards");
    out.erase("scene");
    const JsonFields scene(root.object("scene"), root.at("scene"));
    const double width = scene.integer("width", 1, 4096), height = scene.integer("height", 1, 4096);
    const json& draw = scene.array("draw");
    if (!out.contains("textures")) out["textures"] = json::object();
    if (!out.contains("symbols")) out["symbols"] = json::array();
    const json& boards = root.array("hexBoards");
    for (size_t b = 0; b < boards.size(); ++b) {
        const JsonFields board(boards[b], root.at("hexBoards") + "[" + std::to_string(b) + "]");
        const std::string symbol = board.string("symbol");
        const int rings = board.integer("rings", 0, 6);
        const double radius = board.number("radius");
        if (radius < 4) board.fail("radius", "must be at least 4");
        // The height of a flat-topped hexagon, whose width is twice the radius.
        const double tall = std::sqrt(3.0) * radius;
        struct Cut {
            double left, top, cx, cy;
        };
        std::vector<Cut> cuts;
        for (int q = -rings; q <= rings; ++q)
            for (int r = -rings; r <= rings; ++r) {
                // The two loops span a rhombus of cells; this cuts off two opposite corners to
                // leave a hexagon. One ring keeps 7 of 9 cells.
                if (std::abs(q + r) > rings) continue;
                // Columns stand 1.5 radii apart, and each step in q also moves the centre down by
                // half a tile, so neighbours share an edge.
                const double cx = width / 2 + 1.5 * radius * q;
                const double cy = height / 2 + tall * (r + q / 2.0);
                // The corner is rounded to whole pixels while the exact centre is kept, so the
                // clip below can make up for the rounding.
                cuts.push_back({std::round(cx - radius), std::round(cy - tall / 2), cx, cy});
            }
        std::stable_sort(cuts.begin(), cuts.end(), [](const Cut& one, const Cut& two) {
            // For one ring the order is the top tile, upper left, upper right, centre, lower left,
            // lower right, bottom.
            return one.top != two.top ? one.top < two.top : one.left < two.left;
        });
        json parts = json::array();
        for (size_t i = 0; i < cuts.size(); ++i) {
            const Cut& c = cuts[i];
            const std::string tile = std::string("hex") + (i < 10 ? "0" : "") + std::to_string(i);
            json clip = json::array();
            for (int k = 0; k < 6; ++k) {
                // Corners every 60 degrees, starting directly right of the centre, which makes the
                // top and bottom edges flat. They are relative to the tile's own corner.
                const double angle = k * M_PI / 3;
                clip.push_back(
                    {c.cx - c.left + radius * std::cos(angle), c.cy - c.top + radius * std::sin(angle)});
            }
            // Each tile repeats the whole scene drawing, shifted by its corner and clipped to its
            // hexagon. The extra pixel leaves room for the rounding: a radius of 50 gives 101x88.
            out["textures"][symbol + "_" + tile] = {{"width", static_cast<int>(std::ceil(2 * radius)) + 1},
                                                    {"height", static_cast<int>(std::ceil(tall)) + 1},
                                                    {"clip", clip},
                                                    {"translate", {{"x", -c.left}, {"y", -c.top}}},
                                                    {"draw", draw}};
            parts.push_back({{"texture", symbol + "_" + tile}, {"name", tile}, {"x", c.left}, {"y", c.top}});
        }
        // The board goes through the symbol expansion like a hand-written movie, which gives its
        // only keyframe a duration of 1.
        out["symbols"].push_back(
            {{"name", symbol},
             {"type", "movie"},
             {"frames", 1},
             {"layers", json::array({{{"name", "tiles"},
                                      {"keyframes", json::array({{{"frame", 1}, {"parts", parts}}})}}})}});
    }
    return out;
}

}  // namespace

std::vector<uint8_t> AnimationBuilder::build(const json& source, const std::string& sourceName) {
    try {
        const json description = expandHexBoards(source, sourceName);
        const JsonFields root(description, sourceName);
        // The symbols are expanded before the atlas is drawn, so a fault in them is reported
        // before any painting.
        json library = {{"format", "kestrova-animation"},
                        {"version", platform::anim::AnimationDefinition::FORMAT_VERSION},
                        {"name", root.string("name")},
                        {"frameRate", root.number("frameRate")},
                        {"symbols", expandSymbols(root)}};
        auto [picture, atlas] = buildAtlas(root);
        ZipWriter zip;
        zip.add(platform::anim::AnimationPack::LIBRARY_FILE, library.dump(1));
        zip.add(platform::anim::AnimationPack::ATLAS_FILE, atlas.dump(1));
        zip.add(PICTURE_FILE, std::move(picture));
        std::vector<uint8_t> bytes = zip.bytes();
        platform::anim::AnimationPack::read(bytes, sourceName);
        return bytes;
    } catch (const Error& e) {
        // Messages that already start with the source name pass unchanged, so it is not put in
        // twice. Exceptions of types other than Error are not caught here.
        if (e.message().rfind(sourceName, 0) == 0) throw;
        throw Error(sourceName + ": " + e.message());
    }
}

std::vector<uint8_t> AnimationBuilder::buildFile(const std::filesystem::path& input) {
    return build(readDescriptionFile(input), input.string());
}

}  // namespace content
