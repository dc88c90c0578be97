#pragma once

#include "game/view/windows/BaseWindowView.h"

namespace game {

// The puzzle album: every puzzle in a slot, eight to a page, with the count of collected
// puzzles. It opens over the map or the player room only (elsewhere it waits in the queue).
class PuzzleContentView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_puzzle_screen.zip";
    static constexpr const char* OPEN_SOUND = "app:/common/sounds/sounds/PuzzleUp.mp3";

    PuzzleContentView();
};

}  // namespace game
