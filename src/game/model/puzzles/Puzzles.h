#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/puzzles/Puzzle.h"
#include "platform/mvc/Injector.h"

namespace platform::core {
class Random;
}

namespace game {

class CommonAssets;
class ItemsController;

// The puzzles of the game: one model per puzzle item, in the order of the item list,
// built once when the service is injected (each registered, so each has its record). A name
// is a puzzle item's id. Lookups of a name that names no puzzle trace it and answer
// "locked" and "not collected".
class Puzzles {
public:
    Puzzles() = default;
    // Over models made elsewhere, where no item list is at hand to build them from.
    explicit Puzzles(std::vector<std::shared_ptr<Puzzle>> puzzles) : _puzzles(std::move(puzzles)) {}
    ~Puzzles();

    void inject(platform::mvc::Injector& in);
    void postConstruct();

    const std::vector<std::shared_ptr<Puzzle>>& puzzles() const { return _puzzles; }
    // The puzzle items of the item list, taken anew.
    std::vector<std::shared_ptr<PuzzleItemAsset>> puzzlesList() const;
    std::shared_ptr<Puzzle> getPuzzle(const std::string& name) const;
    // The puzzle whose pack lies at `url`, or none.
    std::shared_ptr<Puzzle> getPuzzleByURL(const std::string& url) const;
    std::shared_ptr<PuzzleItemAsset> getPuzzleItemAsset(const std::string& name) const;

    bool isLocked(const std::string& name) const;
    void unlockPuzzle(const std::string& name);
    bool isCollected(const std::string& name) const;
    void collectPuzzle(const std::string& name);
    int getCollectedCount() const;

    // How many of the puzzle's pieces the player holds; "5/13" with the piece count.
    int countAddedPieces(const std::string& id) const;
    std::string formatCountTxt(const std::string& id) const;
    // Gives one piece of the puzzle, drawn evenly from those the player does not hold,
    // its locked piece never among them; sets the new-piece flag before the piece comes.
    // Nothing when none is left.
    void addRandomPiece(const std::string& id);
    // Whether every piece of a puzzle not yet collected is held, kept in pathPuzzle().
    // A collected puzzle, or one without pieces, leaves the flag as it was.
    void puzzlecomplate(const std::string& id);
    bool pathPuzzle() const { return _pathPuzzle; }
    bool haveNewPiece() const { return _haveNewPiece; }
    void resetPieces() { _haveNewPiece = false; }

    // The items controller it counts with. Held weakly: the controller asks the puzzles
    // to unlock after each add, and holds them.
    std::shared_ptr<ItemsController> itemsController() const;

private:
    // The puzzle named, or none with a trace of the operation and the name.
    std::shared_ptr<Puzzle> known(const std::string& name, const char* operation) const;

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<CommonAssets> _commonAssets;
    std::weak_ptr<ItemsController> _items;
    std::shared_ptr<platform::core::Random> _random;
    std::vector<std::shared_ptr<Puzzle>> _puzzles;
    bool _haveNewPiece = false;
    bool _pathPuzzle = false;
};

}  // namespace game
