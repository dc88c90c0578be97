/*
 * Keeps the puzzle models and answers for their locks, their collection and their pieces. inject()
 * has to run before postConstruct(), which builds the models from the item assets with the stored
 * injector. Operations by name find their model through getPuzzle(), and those that count or give
 * pieces ask the items controller for the amounts held. Two flags stand beside the models: one
 * raised when a random piece is given, the other set by the completeness check.
 */
#include "game/model/puzzles/Puzzles.h"

#include <algorithm>
#include <cmath>

#include "game/model/assets/CommonAssets.h"
#include "game/model/inventory/ItemsController.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace game {

Puzzles::~Puzzles() = default;

void Puzzles::inject(platform::mvc::Injector& in) {
    _injector = &in;
    // The strong pointer is a local, so the service itself holds only the weak one once injection
    // ends.
    std::shared_ptr<ItemsController> items;
    in.fill(_commonAssets, items, _random);
    _items = items;
}

// Throws rather than returning null, so callers use the result unchecked; the pointer they get
// keeps the controller alive while they hold it.
std::shared_ptr<ItemsController> Puzzles::itemsController() const {
    auto items = _items.lock();
    if (!items) throw platform::core::Error("puzzles: the items controller is gone");
    return items;
}

void Puzzles::postConstruct() {
    // Models handed to the constructor, or built by an earlier call, are kept and nothing is
    // added.
    if (!_puzzles.empty()) return;
    for (const auto& asset : puzzlesList()) {
        auto puzzle = std::make_shared<Puzzle>(asset);
        _puzzles.push_back(puzzle);
        _injector->injectInto(puzzle);
        puzzle->register_();
    }
}

std::vector<std::shared_ptr<PuzzleItemAsset>> Puzzles::puzzlesList() const {
    std::vector<std::shared_ptr<PuzzleItemAsset>> list;
    // Items of this type that are of another asset class are dropped by the cast.
    for (const auto& item : _commonAssets->getItemAssetsByType("puzzle"))
        if (auto puzzle = std::dynamic_pointer_cast<PuzzleItemAsset>(item)) list.push_back(std::move(puzzle));
    return list;
}

std::shared_ptr<Puzzle> Puzzles::getPuzzle(const std::string& name) const {
    const auto found =
        std::find_if(_puzzles.begin(), _puzzles.end(), [&](const std::shared_ptr<Puzzle>& puzzle) {
            // A model without an asset is passed over, so whoever finds a puzzle by name may use
            // its asset() unchecked.
            return puzzle->asset() && puzzle->asset()->id() == name;
        });
    return found == _puzzles.end() ? nullptr : *found;
}

std::shared_ptr<Puzzle> Puzzles::getPuzzleByURL(const std::string& url) const {
    const auto found =
        std::find_if(_puzzles.begin(), _puzzles.end(), [&](const std::shared_ptr<Puzzle>& puzzle) {
            return puzzle->asset() && puzzle->asset()->assetUrl() == url;
        });
    return found == _puzzles.end() ? nullptr : *found;
}

std::shared_ptr<PuzzleItemAsset> Puzzles::getPuzzleItemAsset(const std::string& name) const {
    for (auto& asset : puzzlesList())
        if (asset->id() == name) return asset;
    return nullptr;
}

std::shared_ptr<Puzzle> Puzzles::known(const std::string& name, const char* operation) const {
    auto puzzle = getPuzzle(name);
    if (!puzzle)
        platform::core::Log::info(std::string("puzzles: ") + operation + " of \"" + name + "\", no puzzle");
    return puzzle;
}

bool Puzzles::isLocked(const std::string& name) const {
    const auto puzzle = known(name, "isLocked");
    return !puzzle || puzzle->locked();
}

void Puzzles::unlockPuzzle(const std::string& name) {
    // The setter is called only on a real change; a repeated unlock leaves the model untouched.
    if (const auto puzzle = known(name, "unlockPuzzle"); puzzle && puzzle->locked()) puzzle->setLocked(false);
}

bool Puzzles::isCollected(const std::string& name) const {
    const auto puzzle = known(name, "isCollected");
    return puzzle && puzzle->collected();
}

void Puzzles::collectPuzzle(const std::string& name) {
    if (const auto puzzle = known(name, "collectPuzzle"); puzzle && !puzzle->collected())
        puzzle->setCollected(true);
}

int Puzzles::getCollectedCount() const {
    return static_cast<int>(
        std::count_if(_puzzles.begin(), _puzzles.end(),
                      [](const std::shared_ptr<Puzzle>& puzzle) { return puzzle->collected(); }));
}

int Puzzles::countAddedPieces(const std::string& id) const {
    const auto puzzle = known(id, "countAddedPieces");
    if (!puzzle) return 0;
    const auto& pieces = puzzle->asset()->pieces();
    const auto items = itemsController();
    // Counts the listed pieces held, not their amounts: two of one piece and one of another make
    // 2.
    return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [&items](const std::string& piece) {
        return items->getItemCount(piece) > 0;
    }));
}

std::string Puzzles::formatCountTxt(const std::string& id) const {
    // Looked up without a trace, since countAddedPieces() below writes one; an unknown name gives
    // "0/0".
    const auto puzzle = getPuzzle(id);
    const size_t total = puzzle ? puzzle->asset()->maxPieces() : 0;
    return std::to_string(countAddedPieces(id)) + "/" + std::to_string(total);
}

void Puzzles::addRandomPiece(const std::string& id) {
    const auto puzzle = known(id, "addRandomPiece");
    if (!puzzle) return;
    const auto& asset = puzzle->asset();
    const auto items = itemsController();
    std::vector<std::string> missing;
    for (const std::string& piece : asset->pieces())
        if (piece != asset->locked_piece() && items->getItemCount(piece) <= 0) missing.push_back(piece);
    if (missing.empty()) return;
    // Scales the draw to an index: with 3 missing, 0.7 gives floor(2.1) = 2. The min holds a draw
    // of 1 to the last index instead of one past it.
    const auto pick =
        std::min(missing.size() - 1,
                 static_cast<size_t>(std::floor(_random->next() * static_cast<double>(missing.size()))));
    // Set first: whoever refreshes on the piece's arrival sees it.
    _haveNewPiece = true;
    items->addItem(missing[pick], 1);
}

void Puzzles::puzzlecomplate(const std::string& id) {
    const auto puzzle = known(id, "puzzlecomplate");
    if (!puzzle || puzzle->collected()) return;
    // The pieces of puzzle n are "pp_<n>_<k>".
    const size_t underscore = id.find('_');
    // Takes all that follows the first underscore: "puzzle_7" gives "7", and the first piece asked
    // for is "pp_7_1".
    const std::string number = underscore == std::string::npos ? std::string() : id.substr(underscore + 1);
    const size_t total = puzzle->asset()->maxPieces();
    const auto items = itemsController();
    // The first piece not held settles the flag as false and ends the search, so true survives
    // only a full pass.
    for (size_t k = 1; k <= total; ++k) {
        if (items->getItemCount("pp_" + number + "_" + std::to_string(k)) <= 0) {
            _pathPuzzle = false;
            return;
        }
        _pathPuzzle = true;
    }
}

}  // namespace game
