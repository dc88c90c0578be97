#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace content {

// Builds a room's two animation packs from a compact description:
//   {"name": room id, "frameRate"?, "width"?: 2560, "height"?: 1536,
//    "items": [{"name", "width", "height", "color", "shape"?: "rect" | "ellipse",
//               "places": [[x, y], ...] (one per variant, numbered 01, 02, ...),
//               "mask"?: bool, "invisible"?: bool, "animation"?: bool}],
//    "scenery": [{"name", "x", "y", "width", "height", "color"}]}
// The room pack holds the movie "Room_Interiere" with its child "origin": one clip per
// variant named "item:<name>_<nn>" with the children "shadow", "item" and "tapzone" (the
// item's box grown 1.7 times about its centre), "invisible" where asked and "animation"
// on the one item that asks; a mask "mask:<room>:<name>_<nn>" per variant of a masked
// item; "[bounds]", an image as large as the room. The scenery, each a plain image, lies
// in "Room_Interiere" beneath "origin".
// The shadows pack holds one image symbol per variant, "<name>_<nn>", the item's
// silhouette. Tap zones must not overlap, at most one item may be animated and a room
// must fit its bounds. The same description gives the same bytes.
class RoomBuilder {
public:
    static constexpr double TAP_ZONE_SCALE = 1.7;

    struct Packs {
        std::vector<uint8_t> room;
        std::vector<uint8_t> shadows;
    };

    // Fails with a core::Error naming `sourceName` and the item at fault.
    static Packs build(const nlohmann::json& description, const std::string& sourceName);
    static Packs buildFile(const std::filesystem::path& input);
};

}  // namespace content
