/*
 * Gives the base window the help page's pack and standard display parameters.
 */
#include "game/view/laboratory/puzzles/PuzzleHelpView.h"

#include "game/view/windows/WindowDisplayParams.h"

namespace game {

PuzzleHelpView::PuzzleHelpView()
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(), false) {}

}  // namespace game
