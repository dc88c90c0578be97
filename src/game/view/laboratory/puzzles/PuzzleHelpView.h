#pragma once

#include "game/view/windows/BaseWindowView.h"

namespace game {

// The puzzles' help page.
class PuzzleHelpView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/help_puzzle.zip";

    PuzzleHelpView();
};

}  // namespace game
