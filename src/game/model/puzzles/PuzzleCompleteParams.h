#pragma once

#include <memory>
#include <string>
#include <utility>

namespace game {

class Puzzle;

// What a puzzle's completion tells: the puzzle and its puzzle item's id.
class PuzzleCompleteParams {
public:
    PuzzleCompleteParams(std::shared_ptr<Puzzle> puzzle, std::string name)
        : _puzzle(std::move(puzzle)), _name(std::move(name)) {}

    const std::shared_ptr<Puzzle>& puzzle() const { return _puzzle; }
    const std::string& name() const { return _name; }

private:
    std::shared_ptr<Puzzle> _puzzle;
    std::string _name;
};

}  // namespace game
