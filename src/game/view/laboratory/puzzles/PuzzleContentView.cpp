/*
 * Passes the album's pack, display parameters and opening sound to the base window.
 */
#include "game/view/laboratory/puzzles/PuzzleContentView.h"

#include "game/view/windows/WindowDisplayParams.h"

namespace game {

PuzzleContentView::PuzzleContentView()
    : BaseWindowView(SOURCE, std::make_shared<PuzzleWindowDisplayParams>(), true, OPEN_SOUND) {}

}  // namespace game
