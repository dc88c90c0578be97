#pragma once

#include <memory>

#include "game/view/windows/BaseWindowView.h"

namespace game {

class PuzzleItemAsset;

// The find-or-buy pop-up of a puzzle's missing pieces, on the pack of the item window:
// the pieces are bought together or looked for in a room of the current case.
class FindPuzzleWindowView : public BaseWindowView {
public:
    explicit FindPuzzleWindowView(std::shared_ptr<PuzzleItemAsset> puzzle);

    const std::shared_ptr<PuzzleItemAsset>& puzzle() const { return _puzzle; }

private:
    const std::shared_ptr<PuzzleItemAsset> _puzzle;
};

}  // namespace game
