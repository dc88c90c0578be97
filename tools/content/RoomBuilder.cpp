#include "RoomBuilder.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "AnimationBuilder.h"
#include "DescriptionFile.h"
#include "platform/core/Error.h"

namespace content {

using nlohmann::json;
using platform::core::Error;

namespace {

// The small textures that the tap zones and the bounds stretch.
constexpr int STRETCHED_SIDE = 8;

struct Box {
    double x, y, width, height;
    bool overlaps(const Box& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
};

struct Variant {
    std::string clip;  // name_nn
    double x, y;
};

struct Item {
    std::string name;
    double width, height;
    std::string color, shape;
    bool mask, invisible, animation;
    std::vector<Variant> variants;
};

bool isWord(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::string number(size_t index) {
    const std::string digits = std::to_string(index + 1);
    return digits.size() < 2 ? "0" + digits : digits;
}

double positive(const json& entry, const char* key, const std::string& where) {
    if (!entry.contains(key) || !entry[key].is_number() || entry[key].get<double>() <= 0)
        throw Error(where + ": \"" + key + "\" must be a number above 0");
    return entry[key].get<double>();
}

std::string text(const json& entry, const char* key, const std::string& where,
                 const std::string& fallback = "") {
    if (!entry.contains(key)) {
        if (!fallback.empty()) return fallback;
        throw Error(where + ": \"" + key + "\" is missing");
    }
    if (!entry[key].is_string()) throw Error(where + ": \"" + key + "\" must be a text");
    return entry[key].get<std::string>();
}

json shapeDrawing(const Item& item, const std::string& fill) {
    if (item.shape == "ellipse")
        return {{"shape", "ellipse"},   {"cx", item.width / 2},  {"cy", item.height / 2},
                {"rx", item.width / 2}, {"ry", item.height / 2}, {"fill", fill}};
    return {{"shape", "rect"},       {"x", 0},      {"y", 0}, {"width", item.width},
            {"height", item.height}, {"fill", fill}};
}

json texture(const Item& item, const std::string& fill) {
    return {
        {"width", item.width}, {"height", item.height}, {"draw", json::array({shapeDrawing(item, fill)})}};
}

json plainTexture(double width, double height, const std::string& fill) {
    return {{"width", width},
            {"height", height},
            {"draw", json::array({{{"shape", "rect"},
                                   {"x", 0},
                                   {"y", 0},
                                   {"width", width},
                                   {"height", height},
                                   {"fill", fill}}})}};
}

// A movie of one frame whose layers each hold one part.
json stillMovie(const std::string& name, const json& parts) {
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
        if (!names.insert(item.name).second) throw Error(at + ": named twice");
        item.width = positive(entry, "width", at);
        item.height = positive(entry, "height", at);
        item.color = text(entry, "color", at);
        item.shape = text(entry, "shape", at, "rect");
        if (item.shape != "rect" && item.shape != "ellipse")
            throw Error(at + ": shape must be rect or ellipse");
        item.mask = entry.value("mask", false);
        item.invisible = entry.value("invisible", false);
        item.animation = entry.value("animation", false);
        if (item.animation && ++animated > 1) throw Error(at + ": only one item may be animated");
        if (!entry.contains("places") || !entry["places"].is_array() || entry["places"].empty() ||
            entry["places"].size() > 99)
            throw Error(at + ": \"places\" must list 1 to 99 places");
        for (size_t i = 0; i < entry["places"].size(); ++i) {
            const json& place = entry["places"][i];
            if (!place.is_array() || place.size() != 2 || !place[0].is_number() || !place[1].is_number())
                throw Error(at + ": a place must be [x, y]");
            const Variant variant{item.name + "_" + number(i), place[0].get<double>(),
                                  place[1].get<double>()};
            if (variant.x < 0 || variant.y < 0 || variant.x + item.width > width ||
                variant.y + item.height > height)
                throw Error(at + ": " + variant.clip + " lies outside the room");
            item.variants.push_back(variant);
        }
        items.push_back(std::move(item));
    }
    return items;
}

Box tapZone(const Item& item, const Variant& variant) {
    const double w = item.width * RoomBuilder::TAP_ZONE_SCALE, h = item.height * RoomBuilder::TAP_ZONE_SCALE;
    return {variant.x + (item.width - w) / 2, variant.y + (item.height - h) / 2, w, h};
}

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

}  // namespace

RoomBuilder::Packs RoomBuilder::build(const json& description, const std::string& sourceName) {
    if (!description.is_object()) throw Error(sourceName + ": a room description must be an object");
    const std::string room = text(description, "name", sourceName);
    if (!isWord(room)) throw Error(sourceName + ": the room name must be letters, digits and \"_\"");
    const double width = description.value("width", 2560.0), height = description.value("height", 1536.0);
    const int frameRate = description.value("frameRate", 24);
    const std::vector<Item> items = readItems(description, sourceName, width, height);
    checkTapZones(items, sourceName);

    json textures = {
        {"tapzone", plainTexture(STRETCHED_SIDE, STRETCHED_SIDE, "#ffffff01")},
        {"bounds", plainTexture(STRETCHED_SIDE, STRETCHED_SIDE, "#00000000")},
        {"glint",
         {{"width", 24},
          {"height", 24},
          {"draw",
           json::array(
               {{{"shape", "ellipse"}, {"cx", 12}, {"cy", 12}, {"r", 11}, {"fill", "#fffbe8c0"}}})}}}};
    json shadowTextures = json::object();
    json symbols = json::array();
    json shadowSymbols = json::array();
    json originParts = json::array({{{"texture", "bounds"},
                                     {"name", "[bounds]"},
                                     {"scaleX", width / STRETCHED_SIDE},
                                     {"scaleY", height / STRETCHED_SIDE}}});

    // The scenery is a layer of the room movie beneath "origin": the game hides every child
    // of "origin" that is not an item's clip.
    json roomParts = json::array();
    if (description.contains("scenery")) {
        if (!description["scenery"].is_array()) throw Error(sourceName + ": \"scenery\" must be a list");
        for (const json& entry : description["scenery"]) {
            const std::string name = text(entry, "name", sourceName + ": scenery");
            const std::string at = sourceName + ": scenery " + name;
            if (!isWord(name)) throw Error(at + ": the name must be letters, digits and \"_\"");
            textures["scenery_" + name] = plainTexture(
                positive(entry, "width", at), positive(entry, "height", at), text(entry, "color", at));
            roomParts.push_back({{"texture", "scenery_" + name},
                                 {"name", name},
                                 {"x", entry.value("x", 0.0)},
                                 {"y", entry.value("y", 0.0)}});
        }
    }

    symbols.push_back(
        {{"name", "glint"},
         {"type", "movie"},
         {"frames", 24},
         {"loop", true},
         {"layers",
          json::array(
              {{{"name", "glint"},
                {"keyframes",
                 json::array(
                     {{{"frame", 1},
                       {"tween", true},
                       {"parts", json::array({{{"texture", "glint"}, {"name", "glint"}, {"alpha", 0.2}}})}},
                      {{"frame", 12},
                       {"tween", true},
                       {"parts", json::array({{{"texture", "glint"}, {"name", "glint"}, {"alpha", 1}}})}},
                      {{"frame", 24},
                       {"parts",
                        json::array({{{"texture", "glint"}, {"name", "glint"}, {"alpha", 0.2}}})}}})}}})}});

    for (const Item& item : items) {
        textures["item_" + item.name] = texture(item, item.color);
        textures["shadow_" + item.name] = texture(item, "#00000060");
        shadowTextures["silhouette_" + item.name] = texture(item, "#1a1a1aff");
        if (item.mask) textures["mask_" + item.name] = texture(item, "#ffffffff");
        if (item.invisible) textures["invisible_" + item.name] = texture(item, "#b364d7ff");

        const double grow = (TAP_ZONE_SCALE - 1) / 2;
        json parts =
            json::array({{{"texture", "shadow_" + item.name}, {"name", "shadow"}, {"x", 6}, {"y", 8}},
                         {{"texture", "item_" + item.name}, {"name", "item"}},
                         {{"texture", "tapzone"},
                          {"name", "tapzone"},
                          {"x", -item.width * grow},
                          {"y", -item.height * grow},
                          {"scaleX", item.width * TAP_ZONE_SCALE / STRETCHED_SIDE},
                          {"scaleY", item.height * TAP_ZONE_SCALE / STRETCHED_SIDE}}});
        if (item.invisible) parts.push_back({{"texture", "invisible_" + item.name}, {"name", "invisible"}});
        if (item.animation)
            parts.push_back(
                {{"symbol", "glint"}, {"name", "animation"}, {"x", item.width / 2 - 12}, {"y", -6}});
        symbols.push_back(stillMovie("clip_" + item.name, parts));

        for (const Variant& variant : item.variants) {
            originParts.push_back({{"symbol", "clip_" + item.name},
                                   {"name", "item:" + variant.clip},
                                   {"x", variant.x},
                                   {"y", variant.y}});
            if (item.mask)
                originParts.push_back({{"texture", "mask_" + item.name},
                                       {"name", "mask:" + room + ":" + variant.clip},
                                       {"x", variant.x},
                                       {"y", variant.y}});
            shadowSymbols.push_back(
                {{"name", variant.clip}, {"type", "image"}, {"texture", "silhouette_" + item.name}});
        }
    }
    symbols.push_back(stillMovie("origin", originParts));
    roomParts.push_back({{"symbol", "origin"}, {"name", "origin"}});
    symbols.push_back(stillMovie("Room_Interiere", roomParts));

    Packs packs;
    packs.room = AnimationBuilder::build(
        {{"name", room}, {"frameRate", frameRate}, {"textures", textures}, {"symbols", symbols}}, sourceName);
    packs.shadows = AnimationBuilder::build({{"name", room + "_shadows"},
                                             {"frameRate", frameRate},
                                             {"textures", shadowTextures},
                                             {"symbols", shadowSymbols}},
                                            sourceName);
    return packs;
}

RoomBuilder::Packs RoomBuilder::buildFile(const std::filesystem::path& input) {
    return build(readDescriptionFile(input), input.string());
}

}  // namespace content
