#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/puzzles/Puzzle.h"

namespace platform::core {
class Random;
}

namespace game {

class ItemsController;

// The puzzles of the game, in the order of their items.
class Puzzles {
public:
    explicit Puzzles(std::vector<std::shared_ptr<Puzzle>> puzzles = {}) : _puzzles(std::move(puzzles)) {}

    const std::vector<std::shared_ptr<Puzzle>>& puzzles() const { return _puzzles; }
    // The puzzle whose pack lies at `url`, or none.
    std::shared_ptr<Puzzle> getPuzzleByURL(const std::string& url) const;
    // Gives one piece of the puzzle, drawn from those the player does not hold, its locked
    // piece never among them; nothing when none is left or no puzzle has the id.
    void addRandomPiece(const std::string& puzzleId, ItemsController& items,
                        platform::core::Random& random) const;

private:
    std::vector<std::shared_ptr<Puzzle>> _puzzles;
};

}  // namespace game
