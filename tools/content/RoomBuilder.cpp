/*
 * Turns a room description into two animation packs, the room itself and the silhouettes of its
 * items. Items and scenery are read and checked first, then textures and symbols are gathered as
 * JSON under names built from the item and piece names, and AnimationBuilder makes the packs from
 * them. Those names are the only link between a texture or symbol and its use, so both ends must
 * be changed together. Scenery goes straight into the room movie, while item clips and their masks
 * go into "origin" above it. A clip's own coordinates start at the top left of its tap zone, not
 * of its picture.
 */
#include "RoomBuilder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <set>

#include "AnimationBuilder.h"
#include "DescriptionFile.h"
#include "Objects.h"
#include "TexturePainter.h"
#include "platform/core/Error.h"

namespace content {

using nlohmann::json;
using platform::core::Error;

namespace {

// The small textures that the tap zones and the bounds stretch.
constexpr int STRETCHED_SIDE = 8;
// Room around a drawn piece for its soft shadow.
constexpr int SHADOW_MARGIN = 16;
// How far the shadow falls to the right of and below its object, for items and scenery alike.
constexpr double SHADOW_DX = 5, SHADOW_DY = 7;
constexpr int SHADOW_BLUR = 5;
// The glint's gradient in build() is written out for this side, with centre 12 and radius 11, so
// the two change together.
constexpr int GLINT_SIDE = 24;

// A rectangle by its top left corner and size. Boxes that merely touch don't overlap: one from 0
// to 10 and one starting at 10 are apart.
struct Box {
    double x, y, width, height;
    bool overlaps(const Box& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
};

// One place where an item may lie. The point is the top left of the item's picture; the tap zone
// starts further up and left.
struct Variant {
    std::string clip;  // name_nn
    double x, y;
};

// An item with its places. Size, colour and rotation belong to the item, so its variants share one
// set of textures and one clip. The size is the box that the turned object has to fit.
struct Item {
    std::string name, object;
    double width, height, rotation;
    std::string color;
    bool mask, invisible, animation;
    std::vector<Variant> variants;
};

// A piece of scenery; its box leaves out the shadow. A `front` piece still lies beneath the items
// in the room movie and seems to stand before them because its shape is cut out of their masks.
struct Piece {
    std::string name, object, color;
    Box box;
    double rotation;
    bool front;
};

// Names become parts of texture and symbol names and of "mask:<room>:<clip>", so a colon in one
// would blur where its parts end.
bool isWord(const std::string& text) {
    // The character is taken as unsigned because isalnum is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// Counts from 1 with at least two digits: index 0 gives "01", index 9 gives "10".
std::string number(size_t index) {
    const std::string digits = std::to_string(index + 1);
    return digits.size() < 2 ? "0" + digits : digits;
}

// Zero is refused along with negative numbers, as objectDrawing() divides by sums made of these
// sizes.
double positive(const json& entry, const char* key, const std::string& where) {
    if (!entry.contains(key) || !entry[key].is_number() || entry[key].get<double>() <= 0)
        throw Error(where + ": \"" + key + "\" must be a number above 0");
    return entry[key].get<double>();
}

// The fallback stands in for a missing key only; a key that is present with null or a text fails.
double numberOr(const json& entry, const char* key, const std::string& where, double fallback) {
    if (!entry.contains(key)) return fallback;
    if (!entry[key].is_number()) throw Error(where + ": \"" + key + "\" must be a number");
    return entry[key].get<double>();
}

// Without a fallback the key is required.
std::string text(const json& entry, const char* key, const std::string& where,
                 const std::string& fallback = "") {
    if (!entry.contains(key)) {
        if (!fallback.empty()) return fallback;
        throw Error(where + ": \"" + key + "\" is missing");
    }
    if (!entry[key].is_string()) throw Error(where + ": \"" + key + "\" must be a text");
    return entry[key].get<std::string>();
}

std::string objectOf(const json& entry, const std::string& where, const std::string& fallback) {
    const std::string kind = text(entry, "object", where, fallback);
    if (!Objects::known(kind)) throw Error(where + ": \"" + kind + "\" is not a kind of drawn object");
    return kind;
}

// The object turned by `rotation` degrees, drawn as large as its turned box fits `box`.
json objectDrawing(const std::string& object, const std::string& color, double x, double y, double width,
                   double height, double rotation) {
    // A box of w x h turned by the angle takes up w * c + h * s across and w * s + h * c down, and
    // `fit` is the scale that brings both inside. A 100 x 50 object turned by 90 degrees would
    // take 50 x 100, so it is halved and drawn as 50 x 25. The cap at 1 keeps an object from
    // growing past its own size.
    const double a = std::abs(rotation) * std::numbers::pi / 180;
    const double c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    const double fit =
        std::min(1.0, std::min(width / (width * c + height * s), height / (width * s + height * c)));
    // The shrunken box is centred in the given one: 50 x 25 in 100 x 50 starts 25 to the right and
    // 12.5 down.
    const double w = width * fit, h = height * fit;
    json drawing = {{"shape", "object"},         {"object", object}, {"x", x + (width - w) / 2},
                    {"y", y + (height - h) / 2}, {"width", w},       {"height", h}};
    if (!color.empty()) drawing["color"] = color;
    if (rotation != 0) drawing["rotation"] = rotation;
    return drawing;
}

json itemDrawing(const Item& item, double x = 0, double y = 0) {
    return objectDrawing(item.object, item.color, x, y, item.width, item.height, item.rotation);
}

// Sizes may be fractions, and rounding up keeps the last partly covered pixel: 40.5 gives a
// texture of 41.
json texture(double width, double height, json draw) {
    return {{"width", std::ceil(width)}, {"height", std::ceil(height)}, {"draw", std::move(draw)}};
}

json plainTexture(double width, double height, const std::string& fill) {
    return texture(
        width, height,
        json::array(
            {{{"shape", "rect"}, {"x", 0}, {"y", 0}, {"width", width}, {"height", height}, {"fill", fill}}}));
}

// A picture of the item in one colour, blurred by `blur`, `margin` pixels inside its texture.
json silhouetteTexture(const Item& item, const std::string& colour, int blur, double margin) {
    // The margin lies on all four sides, so whoever places the texture has to move it back by that
    // much.
    json drawing = itemDrawing(item, margin, margin);
    drawing["silhouette"] = colour;
    if (blur > 0) drawing["blur"] = blur;
    return texture(item.width + 2 * margin, item.height + 2 * margin, json::array({drawing}));
}

// A movie of one frame whose layers each hold one part.
json stillMovie(const std::string& name, const json& parts) {
    // A layer takes the name of its part, and the layers keep the order of the parts, a later one
    // lying above an earlier one.
    json layers = json::array();
    for (const json& part : parts)
        layers.push_back(
            {{"name", part["name"]}, {"keyframes", json::array({{{"frame", 1}, {"parts", {part}}}})}});
    return {{"name", name}, {"type", "movie"}, {"frames", 1}, {"layers", layers}};
}

std::vector<Item> readItems(const json& description, const std::string& where, double width, double height) {
    if (!description.contains("items") || !description["items"].is_array() || description["items"].empty())
        throw Error(where + ": \"items\" must be a list of at least one item");
    std::vector<Item> items;
    std::set<std::string> names;
    int animated = 0;
    for (const json& entry : description["items"]) {
        Item item;
        item.name = text(entry, "name", where + ": an item");
        const std::string at = where + ": item " + item.name;
        if (!isWord(item.name)) throw Error(at + ": the name must be letters, digits and \"_\"");
        // Names key the textures and symbols, so a second item of the same name would overwrite
        // the first one's pictures.
        if (!names.insert(item.name).second) throw Error(at + ": named twice");
        item.width = positive(entry, "width", at);
        item.height = positive(entry, "height", at);
        // An item that names no object is drawn as the kind called like the item, so its name must
        // then be a known kind.
        item.object = objectOf(entry, at, item.name);
        item.color = entry.contains("color") ? text(entry, "color", at) : "";
        item.rotation = numberOr(entry, "rotation", at, 0);
        item.mask = entry.value("mask", false);
        item.invisible = entry.value("invisible", false);
        item.animation = entry.value("animation", false);
        // The count runs over the whole list, so it is the second animated item that fails.
        if (item.animation && ++animated > 1) throw Error(at + ": only one item may be animated");
        // More than 99 places would need a third digit in the clip names.
        if (!entry.contains("places") || !entry["places"].is_array() || entry["places"].empty() ||
            entry["places"].size() > 99)
            throw Error(at + ": \"places\" must list 1 to 99 places");
        for (size_t i = 0; i < entry["places"].size(); ++i) {
            const json& place = entry["places"][i];
            if (!place.is_array() || place.size() != 2 || !place[0].is_number() || !place[1].is_number())
                throw Error(at + ": a place must be [x, y]");
            const Variant variant{item.name + "_" + number(i), place[0].get<double>(),
                                  place[1].get<double>()};
            // It is the picture that has to lie in the room, edges included: in a room 2560 wide
            // an item 100 wide may lie at 2460 but not at 2461. The tap zone around it may reach
            // past the edge.
            if (variant.x < 0 || variant.y < 0 || variant.x + item.width > width ||
                variant.y + item.height > height)
                throw Error(at + ": " + variant.clip + " lies outside the room");
            item.variants.push_back(variant);
        }
        items.push_back(std::move(item));
    }
    return items;
}

// Scenery is optional, and a room without it gets an empty list. The order of the list is kept and
// becomes the order of the layers.
std::vector<Piece> readScenery(const json& description, const std::string& where) {
    std::vector<Piece> pieces;
    if (!description.contains("scenery")) return pieces;
    if (!description["scenery"].is_array()) throw Error(where + ": \"scenery\" must be a list");
    std::set<std::string> names;
    for (const json& entry : description["scenery"]) {
        Piece piece;
        piece.name = text(entry, "name", where + ": scenery");
        const std::string at = where + ": scenery " + piece.name;
        if (!isWord(piece.name)) throw Error(at + ": the name must be letters, digits and \"_\"");
        if (!names.insert(piece.name).second) throw Error(at + ": named twice");
        piece.object = objectOf(entry, at, "");
        piece.color = entry.contains("color") ? text(entry, "color", at) : "";
        // Unlike an item, a piece isn't held to the room's bounds, so it may run over the edge. A
        // missing position means 0.
        piece.box = {numberOr(entry, "x", at, 0), numberOr(entry, "y", at, 0), positive(entry, "width", at),
                     positive(entry, "height", at)};
        piece.rotation = numberOr(entry, "rotation", at, 0);
        piece.front = entry.value("front", false);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// How far the tap zone reaches past the picture on one side, half of what the scale adds. At a
// scale of 1.5 a side of 100 would get 25 on either end.
double grow(double side) {
    return side * (RoomBuilder::TAP_ZONE_SCALE - 1) / 2;
}

Box tapZone(const Item& item, const Variant& variant) {
    return {variant.x - grow(item.width), variant.y - grow(item.height),
            item.width * RoomBuilder::TAP_ZONE_SCALE, item.height * RoomBuilder::TAP_ZONE_SCALE};
}

// Compares a zone with those before it, which covers every pair once, variants of the same item
// included. It is added after the comparison, so it never meets itself.
void checkTapZones(const std::vector<Item>& items, const std::string& where) {
    std::vector<std::pair<std::string, Box>> zones;
    for (const Item& item : items)
        for (const Variant& variant : item.variants) {
            const Box zone = tapZone(item, variant);
            for (const auto& [other, box] : zones)
                if (zone.overlaps(box))
                    throw Error(where + ": the tap zones of " + other + " and " + variant.clip + " overlap");
            zones.emplace_back(variant.clip, zone);
        }
}

// The mask of a variant: white over its tap zone but where the front pieces lie.
json maskTexture(const Box& zone, const std::vector<const Piece*>& covers) {
    json draw = json::array({{{"shape", "rect"},
                              {"x", 0},
                              {"y", 0},
                              {"width", zone.width},
                              {"height", zone.height},
                              {"fill", "#ffffff"}}});
    for (const Piece* piece : covers) {
        // The piece is moved from the room's coordinates into the zone's: at x 500 with the zone
        // at 480 it is cut out at 20. It is drawn by the same objectDrawing() as the visible
        // scenery, so the hole has the same shape, without the shadow.
        json cut = objectDrawing(piece->object, piece->color, piece->box.x - zone.x, piece->box.y - zone.y,
                                 piece->box.width, piece->box.height, piece->rotation);
        cut["erase"] = true;
        draw.push_back(cut);
    }
    return texture(zone.width, zone.height, draw);
}

// The share of the item's drawn pixels that its mask leaves in view.
double visibleShare(const Item& item, const json& mask, const std::string& where) {
    // The item is painted alone at its own size, while the mask has the size of the tap zone, so
    // the two are compared pixel by pixel with an offset.
    const auto picture =
        paintTexture(texture(item.width, item.height, json::array({itemDrawing(item)})), where);
    const auto cut = paintTexture(mask, where);
    const auto alpha = [](const CairoSurface& s, int x, int y) {
        // Rows are found by the stride, as Cairo may pad them. The pixel is read as a whole 32-bit
        // number, where alpha is the top byte whatever the machine's byte order.
        const auto* row = cairo_image_surface_get_data(s.get()) +
                          static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(s.get());
        return reinterpret_cast<const uint32_t*>(row)[x] >> 24;
    };
    // Cairo wants a surface flushed before its pixels are read directly.
    cairo_surface_flush(picture->get());
    cairo_surface_flush(cut->get());
    // The picture's place inside the tap zone, rounded to whole pixels for the comparison.
    const int dx = static_cast<int>(std::lround(grow(item.width))),
              dy = static_cast<int>(std::lround(grow(item.height)));
    long drawn = 0, shown = 0;
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x) {
            // Pixels less than half opaque don't count, so soft edges neither help nor harm the
            // share.
            if (alpha(*picture, x, y) < 128) continue;
            ++drawn;
            const int mx = x + dx, my = y + dy;
            // Rounding may push the last row or column past the mask; such a pixel counts as
            // hidden.
            if (mx < cut->width() && my < cut->height() && alpha(*cut, mx, my) >= 128) ++shown;
        }
    // An item that draws nothing counts as wholly hidden, which also avoids dividing by zero.
    return drawn == 0 ? 0 : static_cast<double>(shown) / static_cast<double>(drawn);
}

json glintSymbol() {
    const auto frame = [](int number, double alpha, bool tween) {
        json keyframe = {
            {"frame", number},
            {"parts", json::array({{{"texture", "glint"}, {"name", "glint"}, {"alpha", alpha}}})}};
        if (tween) keyframe["tween"] = true;
        return keyframe;
    };
    // One pulse, from faint to full at frame 12 and back at frame 24. The first and last frames
    // have the same alpha, so the loop closes without a jump, and the last one has no tween
    // because no keyframe follows it.
    return {{"name", "glint"},
            {"type", "movie"},
            {"frames", 24},
            {"loop", true},
            {"layers", json::array({{{"name", "glint"},
                                     {"keyframes", json::array({frame(1, 0.2, true), frame(12, 1, true),
                                                                frame(24, 0.2, false)})}}})}};
}

// Room for the item's soft shadow that stays inside its clip's tap zone, so that the
// clip's top left is its tap zone's.
double shadowMargin(const Item& item) {
    // With 4 pixels of tap zone around the picture the margin is the least of 16, 4 + 5 and 4 + 7,
    // so 9. build() then puts the shadow at 4 + 5 - 9 = 0, right on the clip's left edge; the full
    // 16 would put it at -7 and widen the clip.
    return std::floor(std::min(
        {static_cast<double>(SHADOW_MARGIN), grow(item.width) + SHADOW_DX, grow(item.height) + SHADOW_DY}));
}

// The animated item: its shadow and picture, and the glint pulsing over its middle.
json animationSymbol(const Item& item) {
    // Positions here count from the item's picture, not from the tap zone, so the shadow's may be
    // negative. The clip moves the whole animation by the tap zone's extra room.
    json layers = json::array();
    const auto still = [&](const char* name, json part) {
        part["name"] = name;
        layers.push_back({{"name", name}, {"keyframes", json::array({{{"frame", 1}, {"parts", {part}}}})}});
    };
    still("shadow", {{"texture", "shadow_" + item.name},
                     {"x", SHADOW_DX - shadowMargin(item)},
                     {"y", SHADOW_DY - shadowMargin(item)}});
    still("item", {{"texture", "item_" + item.name}});
    // Taking off half the glint's side puts its centre, not its corner, on the item, slightly
    // below the middle.
    still("glint", {{"symbol", "glint"},
                    {"x", item.width / 2 - GLINT_SIDE / 2.0},
                    {"y", item.height * 0.55 - GLINT_SIDE / 2.0}});
    // As long as the glint's own loop, so that the two run in step.
    return {{"name", "animation_" + item.name},
            {"type", "movie"},
            {"frames", 24},
            {"loop", true},
            {"layers", layers}};
}

}  // namespace

RoomBuilder::Packs RoomBuilder::build(const json& description, const std::string& sourceName) {
    if (!description.is_object()) throw Error(sourceName + ": a room description must be an object");
    const std::string room = text(description, "name", sourceName);
    if (!isWord(room)) throw Error(sourceName + ": the room name must be letters, digits and \"_\"");
    const double width = description.value("width", 2560.0), height = description.value("height", 1536.0);
    const int frameRate = description.value("frameRate", 24);
    // The order matters: places are checked against the room's size read above, and the tap zones
    // need the finished items.
    const std::vector<Item> items = readItems(description, sourceName, width, height);
    const std::vector<Piece> scenery = readScenery(description, sourceName);
    checkTapZones(items, sourceName);

    json textures = {
        {"tapzone", plainTexture(STRETCHED_SIDE, STRETCHED_SIDE, "#ffffff01")},
        {"bounds", plainTexture(STRETCHED_SIDE, STRETCHED_SIDE, "#00000000")},
        {"glint",
         texture(GLINT_SIDE, GLINT_SIDE,
                 json::array({{{"shape", "ellipse"},
                               {"cx", 12},
                               {"cy", 12},
                               {"r", 11},
                               {"fill",
                                {{"radial", {12, 12, 1, 12, 12, 11}},
                                 {"stops", {{0, "#fffff6ff"}, {0.4, "#fff2b0c0"}, {1, "#ffe08000"}}}}}}}))}};
    json shadowTextures = json::object();
    json symbols = json::array({glintSymbol()});
    json shadowSymbols = json::array();
    // The bounds come first in "origin", so they lie beneath the clips. A texture of 8 pixels is
    // stretched over the room: 2560 / 8 gives a scale of 320.
    json originParts = json::array({{{"texture", "bounds"},
                                     {"name", "[bounds]"},
                                     {"scaleX", width / STRETCHED_SIDE},
                                     {"scaleY", height / STRETCHED_SIDE}}});

    // The scenery lies in layers of the room movie beneath "origin": the game hides every
    // child of "origin" that is not an item's clip.
    json roomParts = json::array();
    for (const Piece& piece : scenery) {
        json drawing = objectDrawing(piece.object, piece.color, SHADOW_MARGIN, SHADOW_MARGIN, piece.box.width,
                                     piece.box.height, piece.rotation);
        drawing["shadow"] = {{"dx", SHADOW_DX}, {"dy", SHADOW_DY}, {"blur", SHADOW_BLUR}};
        textures["scenery_" + piece.name] =
            texture(piece.box.width + 2 * SHADOW_MARGIN, piece.box.height + 2 * SHADOW_MARGIN,
                    json::array({drawing}));
        // The texture starts one margin before the piece. A piece at 300, 200 wide, has a texture
        // 232 wide placed at 284, and its drawing starts 16 in, back at 300.
        roomParts.push_back({{"texture", "scenery_" + piece.name},
                             {"name", piece.name},
                             {"x", piece.box.x - SHADOW_MARGIN},
                             {"y", piece.box.y - SHADOW_MARGIN}});
    }

    for (const Item& item : items) {
        // `gw` and `gh` are the picture's place inside the clip, whose top left is the tap zone's.
        // Whatever is laid over the picture uses the same two.
        const double gw = grow(item.width), gh = grow(item.height), margin = shadowMargin(item);
        textures["item_" + item.name] = texture(item.width, item.height, json::array({itemDrawing(item)}));
        textures["shadow_" + item.name] = silhouetteTexture(item, "#00000070", SHADOW_BLUR, margin);
        // The silhouette has neither blur nor margin and goes into the other pack, so it has the
        // size of the item's picture.
        shadowTextures["silhouette_" + item.name] = silhouetteTexture(item, "#1a1a1aff", 0, 0);
        if (item.invisible) textures["invisible_" + item.name] = silhouetteTexture(item, "#b364d7d0", 3, 0);

        // The order is the stacking order: shadow, picture, then the tap zone over both. The zone
        // starts at 0, 0 and is stretched to its full size.
        json parts = json::array({{{"texture", "shadow_" + item.name},
                                   {"name", "shadow"},
                                   {"x", gw + SHADOW_DX - margin},
                                   {"y", gh + SHADOW_DY - margin}},
                                  {{"texture", "item_" + item.name}, {"name", "item"}, {"x", gw}, {"y", gh}},
                                  {{"texture", "tapzone"},
                                   {"name", "tapzone"},
                                   {"scaleX", item.width * TAP_ZONE_SCALE / STRETCHED_SIDE},
                                   {"scaleY", item.height * TAP_ZONE_SCALE / STRETCHED_SIDE}}});
        if (item.invisible)
            parts.push_back(
                {{"texture", "invisible_" + item.name}, {"name", "invisible"}, {"x", gw}, {"y", gh}});
        // The still picture stays in the clip next to the animation. Both have the same origin, so
        // the animated item lies exactly over the still one.
        if (item.animation) {
            symbols.push_back(animationSymbol(item));
            parts.push_back(
                {{"symbol", "animation_" + item.name}, {"name", "animation"}, {"x", gw}, {"y", gh}});
        }
        // One clip for the item; its variants place it again and again under names of their own.
        symbols.push_back(stillMovie("clip_" + item.name, parts));

        for (const Variant& variant : item.variants) {
            const Box zone = tapZone(item, variant);
            // Placed at the zone's corner, which the offsets inside the clip make up for, so the
            // picture ends up at the variant's own x and y.
            originParts.push_back({{"symbol", "clip_" + item.name},
                                   {"name", "item:" + variant.clip},
                                   {"x", zone.x},
                                   {"y", zone.y}});
            std::vector<const Piece*> covers;
            // The piece's unturned box decides here. It holds the turned drawing as well, since
            // objectDrawing() fits it inside, so no cover is missed.
            for (const Piece& piece : scenery)
                if (piece.front && piece.box.overlaps(zone)) covers.push_back(&piece);
            if (item.mask || !covers.empty()) {
                const json mask = maskTexture(zone, covers);
                // An item with a mask but nothing in front keeps an all-white one, so only covered
                // variants are painted and measured.
                if (!covers.empty() && visibleShare(item, mask, sourceName) < LEAST_VISIBLE_SHARE)
                    throw Error(sourceName + ": the scenery in front of " + variant.clip +
                                " hides more than half of it");
                textures["mask_" + variant.clip] = mask;
                // Lies exactly over the clip it belongs to, and its name repeats the room and the
                // clip.
                originParts.push_back({{"texture", "mask_" + variant.clip},
                                       {"name", "mask:" + room + ":" + variant.clip},
                                       {"x", zone.x},
                                       {"y", zone.y}});
            }
            // The silhouettes are listed by variant, though the variants of an item share one
            // texture.
            shadowSymbols.push_back(
                {{"name", variant.clip}, {"type", "image"}, {"texture", "silhouette_" + item.name}});
        }
    }
    // "origin" can be closed only now, when all clips and masks are in it. It goes last into the
    // room's parts and so above the scenery.
    symbols.push_back(stillMovie("origin", originParts));
    roomParts.push_back({{"symbol", "origin"}, {"name", "origin"}});
    symbols.push_back(stillMovie("Room_Interiere", roomParts));

    Packs packs;
    // Both packs get the same frame rate, and the second is named after the room with "_shadows"
    // added.
    packs.room = AnimationBuilder::build(
        {{"name", room}, {"frameRate", frameRate}, {"textures", textures}, {"symbols", symbols}}, sourceName);
    packs.shadows = AnimationBuilder::build({{"name", room + "_shadows"},
                                             {"frameRate", frameRate},
                                             {"textures", shadowTextures},
                                             {"symbols", shadowSymbols}},
                                            sourceName);
    return packs;
}

// The path serves as the source name, so that errors point to the file.
RoomBuilder::Packs RoomBuilder::buildFile(const std::filesystem::path& input) {
    return build(readDescriptionFile(input), input.string());
}

}  // namespace content
