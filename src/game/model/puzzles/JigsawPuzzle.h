#pragma once

#include <memory>
#include <vector>

#include "platform/core/Value.h"
#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"

namespace game {

class AudioPlayer;
class Puzzle;

// The jigsaw board of one puzzle pack, as the pack's loader hands it over: the whole
// picture, each piece with its mask and home rectangle, the area the pieces may lie
// in, and the configuration they came from.
class JigsawPuzzle {
public:
    using Rect = platform::display::Rect;
    using Texture = platform::display::Texture;

    struct Piece {
        int id = 0;
        // Where the piece lies in the assembled picture, in picture pixels.
        Rect rect;
        std::vector<int> neighbors;
        // Its shape: only the alpha counts; the mask spans `rect`.
        std::shared_ptr<Texture> mask;
    };

    JigsawPuzzle(std::vector<Piece> pieces, Rect view, Rect border, std::shared_ptr<Texture> picture,
                 platform::core::Value config, std::shared_ptr<AudioPlayer> audio,
                 std::shared_ptr<Puzzle> puzzle);

    // In board order; a piece whose mask the pack lacks is not among them.
    const std::vector<Piece>& pieces() const { return _pieces; }
    int piecesTotal() const { return static_cast<int>(_pieces.size()); }
    // The area, in board units, inside which pieces may lie.
    const Rect& view() const { return _view; }
    // The assembled picture's rectangle: (0, 0, its width, its height).
    const Rect& border() const { return _border; }
    const std::shared_ptr<Texture>& picture() const { return _picture; }
    // The pack configuration's "data".
    const platform::core::Value& config() const { return _config; }
    // Either may be none where the game maps no such service.
    const std::shared_ptr<AudioPlayer>& audio() const { return _audio; }
    const std::shared_ptr<Puzzle>& puzzle() const { return _puzzle; }

private:
    std::vector<Piece> _pieces;
    Rect _view;
    Rect _border;
    std::shared_ptr<Texture> _picture;
    platform::core::Value _config;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<Puzzle> _puzzle;
};

}  // namespace game
