#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace content {

// Builds a room's two animation packs from a compact description:
//   {"name": room id, "frameRate"?, "width"?: 2560, "height"?: 1536,
//    "items": [{"name", "width", "height", "object"?: a kind of Objects (the name by
//               default), "color"?, "rotation"?: degrees,
//               "places": [[x, y], ...] (one per variant, numbered 01, 02, ...),
//               "mask"?: bool, "invisible"?: bool, "animation"?: bool}],
//    "scenery": [{"name", "object", "x", "y", "width", "height", "color"?, "rotation"?,
//                 "front"?: bool}]}
// Each item is drawn as the object it names, in its box turned by its rotation. The
// room pack holds the movie "Room_Interiere" with its child "origin": one clip per
// variant named "item:<name>_<nn>", whose top left is its tap zone's (the item's box
// grown 1.7 times about its centre), with the children "tapzone", "shadow" (the item's
// soft shadow), "item", "invisible" where asked and "animation" on the one item that
// asks (the item and its shadow with a pulsing glint, shown instead of both while it
// plays); a mask "mask:<room>:<name>_<nn>" as large as the tap zone for each variant that
// asks or that a front piece of scenery covers: white but where such pieces lie, so the
// item shows behind them; "[bounds]", an image as large as the room. The scenery, each
// piece a drawn object with its soft shadow in a layer of its own, lies in
// "Room_Interiere" beneath "origin", in the order listed.
// The shadows pack holds one image symbol per variant, "<name>_<nn>", the item's
// silhouette. Tap zones must not overlap, at most one item may be animated, a room must
// fit its bounds and no variant may be hidden for more than half of its picture. The same
// description gives the same bytes.
class RoomBuilder {
public:
    static constexpr double TAP_ZONE_SCALE = 1.7;
    // The least share of an item's picture that the scenery in front of it leaves in view.
    static constexpr double LEAST_VISIBLE_SHARE = 0.5;

    struct Packs {
        std::vector<uint8_t> room;
        std::vector<uint8_t> shadows;
    };

    // Fails with a core::Error naming `sourceName` and the item at fault.
    static Packs build(const nlohmann::json& description, const std::string& sourceName);
    static Packs buildFile(const std::filesystem::path& input);
};

}  // namespace content
