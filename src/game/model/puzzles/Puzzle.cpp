/*
 * Keeps a puzzle's locked and collected state in its storage record and announces changes through
 * notifications. Injection must come before registering, which asks the injected storage for the
 * record, and the setters need the puzzle to be owned by a shared pointer because they pass
 * shared_from_this.
 */
#include "game/model/puzzles/Puzzle.h"

#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/PuzzleTableRecord.h"
#include "game/model/puzzles/PuzzleCompleteParams.h"
#include "game/notify/NtfPuzzleChanged.h"
#include "game/notify/NtfPuzzleCompleted.h"

namespace game {

Puzzle::~Puzzle() = default;

void Puzzle::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _ntfChanged, _ntfCompleted);
}

void Puzzle::register_() {
    _record = std::static_pointer_cast<PuzzleTableRecord>(_dataStorage->getRecord(*this));
    if (!_record->isExists()) _record->createRecord();
}

const DataTableType& Puzzle::dataStorageTable() const {
    return DataTableType::PUZZLE;
}

std::vector<platform::core::Value> Puzzle::dataStorageLocation() const {
    return {platform::core::Value(_asset->startCase()), platform::core::Value(_asset->id().value_or(""))};
}

bool Puzzle::locked() const {
    return !_record || _record->locked();
}

void Puzzle::setLocked(bool value) {
    // The record is written before the dispatch, so listeners that read the puzzle back see the
    // new state.
    if (_record && _record->locked() != value) _record->setLocked(value);
    if (_ntfChanged) _ntfChanged->dispatch(shared_from_this());
}

bool Puzzle::collected() const {
    return _record && _record->collected();
}

void Puzzle::setCollected(bool value) {
    if (_record && _record->collected() != value) _record->setCollected(value);
    // Clearing the flag is stored but announces nothing.
    if (value && _ntfCompleted)
        _ntfCompleted->dispatch(
            std::make_shared<PuzzleCompleteParams>(shared_from_this(), _asset->id().value_or("")));
}

}  // namespace game
