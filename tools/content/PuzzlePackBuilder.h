#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace content {

// Builds a puzzle pack (the zip the game's puzzle loader reads) from a description:
//   {"width": W, "height": H, "columns": C, "rows": R, "scene": "night_sky" | "harbour"}
// The picture, "puzzle.png", is a drawn scene of W x H pixels (a night sky unless the
// scene says otherwise); it is cut into a grid
// of C x R pieces, numbered from 1 row by row, each with "mask_<id>.png" the size of its
// rectangle and its left, right, upper and lower pieces as neighbours. A piece's mask is its
// grid cell with a round knob or socket on each inner side, and its rectangle the cell
// widened to hold the knobs. "config.json" holds the picture's size, the pieces and a glow
// filter for their edges under "data". The same description gives the same bytes.
class PuzzlePackBuilder {
public:
    static constexpr int MAX_SIDE = 4096;
    // Piece ids are kept in one signed byte by the saved board.
    static constexpr int MAX_PIECES = 127;

    // Fails with a core::Error naming `sourceName` and the field at fault.
    static std::vector<uint8_t> build(const nlohmann::json& description, const std::string& sourceName);
    static std::vector<uint8_t> buildFile(const std::filesystem::path& input);
};

}  // namespace content
