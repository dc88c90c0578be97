#include "game/model/puzzles/JigsawPuzzle.h"

#include <utility>

namespace game {

JigsawPuzzle::JigsawPuzzle(std::vector<Piece> pieces, Rect view, Rect border,
                           std::shared_ptr<Texture> picture, platform::core::Value config,
                           std::shared_ptr<AudioPlayer> audio, std::shared_ptr<Puzzle> puzzle)
    : _pieces(std::move(pieces)),
      _view(view),
      _border(border),
      _picture(std::move(picture)),
      _config(std::move(config)),
      _audio(std::move(audio)),
      _puzzle(std::move(puzzle)) {}

}  // namespace game
