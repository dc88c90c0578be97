#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace content {

// Builds an animation pack (the zip the animation runtimes read) from an authoring
// description:
//   {"name", "frameRate", "textures": {name: texture drawing (see TexturePainter)},
//    "symbols": [...]}
// The symbols are written as the pack's library.json has them, with two conveniences:
// a keyframe without "duration" lasts until the layer's next keyframe (or the end of
// the timeline), and a keyframe with "tween": true moves its parts in even steps to the
// placement they have in the layer's next keyframe, one keyframe a frame. The textures
// are drawn, packed into one atlas picture, and the finished pack is read back through
// the runtime's own reader, so a pack the tool writes is always one the game reads.
// A description may also hold a "scene" (a texture drawing) and "hexBoards":
// [{"symbol", "rings", "radius"}]: each board becomes a movie symbol of that name whose
// images ("hex00", "hex01", ... in reading order) are the scene cut into flat-topped
// hexagons of that radius, n rings around its centre (7 tiles for one ring), each at its
// own place.
class AnimationBuilder {
public:
    // Fails with a core::Error naming `sourceName` and the place of the fault.
    static std::vector<uint8_t> build(const nlohmann::json& description, const std::string& sourceName);
    static std::vector<uint8_t> buildFile(const std::filesystem::path& input);
};

}  // namespace content
