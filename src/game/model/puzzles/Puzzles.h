#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/puzzles/Puzzle.h"

namespace game {

// The puzzles of the game, in the order of their items.
class Puzzles {
public:
    explicit Puzzles(std::vector<std::shared_ptr<Puzzle>> puzzles = {}) : _puzzles(std::move(puzzles)) {}

    const std::vector<std::shared_ptr<Puzzle>>& puzzles() const { return _puzzles; }
    // The puzzle whose pack lies at `url`, or none.
    std::shared_ptr<Puzzle> getPuzzleByURL(const std::string& url) const;

private:
    std::vector<std::shared_ptr<Puzzle>> _puzzles;
};

}  // namespace game
