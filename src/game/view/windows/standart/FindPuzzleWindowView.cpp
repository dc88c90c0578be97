/*
 * Builds the puzzle's window on the same pack as the item window and keeps the puzzle record for
 * the mediator to read.
 */
#include "game/view/windows/standart/FindPuzzleWindowView.h"

#include "game/view/windows/WindowDisplayParams.h"
#include "game/view/windows/standart/FindItemWindowView.h"

namespace game {

FindPuzzleWindowView::FindPuzzleWindowView(std::shared_ptr<PuzzleItemAsset> puzzle)
    : BaseWindowView(FindItemWindowView::SOURCE, std::make_shared<StandartWindowDisplayParams>(true)),
      _puzzle(std::move(puzzle)) {}

}  // namespace game
