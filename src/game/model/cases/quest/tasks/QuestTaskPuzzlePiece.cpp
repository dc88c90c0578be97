/*
 * Tracks how many pieces of a puzzle the player still lacks and completes the task when none is
 * left. Registration counts them from the inventory, and onAdded then keeps _missing up to date
 * without a recount. Both finish with check.
 */
#include "game/model/cases/quest/tasks/QuestTaskPuzzlePiece.h"

#include <algorithm>

#include "game/asset/common/cases/QuestTaskPuzzlePieceAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/inventory/ItemsController.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "platform/core/Error.h"

namespace game {

QuestTaskPuzzlePiece::QuestTaskPuzzlePiece(std::shared_ptr<QuestAsset> questAsset,
                                           std::shared_ptr<QuestTaskAsset> taskAsset)
    : QuestTaskBase(std::move(questAsset), taskAsset),
      _pieceAsset(std::dynamic_pointer_cast<QuestTaskPuzzlePieceAsset>(taskAsset)) {
    if (!_pieceAsset)
        throw platform::core::Error("QuestTaskPuzzlePiece: the task " + taskAsset->id().value_or("") +
                                    " is not read as a puzzle piece task");
}

void QuestTaskPuzzlePiece::inject(platform::mvc::Injector& in) {
    QuestTaskBase::inject(in);
    in.fill(_common, _itemsController, _ntfAdded);
}

int32_t QuestTaskPuzzlePiece::requestedCount() const {
    return _puzzle ? static_cast<int32_t>(_puzzle->pieces().size()) : 0;
}

// A puzzle the data does not know leaves nothing to count: the task waits.
void QuestTaskPuzzlePiece::register_() {
    QuestTaskBase::register_();
    _puzzle = _common->getPuzzleItemAsset(_pieceAsset->puzzleID());
    // Leaving here also skips check, which would take the initial _missing of 0 for a full set,
    // and makes no subscription, so onAdded can rely on _puzzle.
    if (!_puzzle) return;
    _missing = requestedCount();
    for (const std::string& piece : _puzzle->pieces())
        if (_itemsController->getItemCount(piece) > 0) --_missing;
    _onAdded = _ntfAdded->add(
        [this](const std::shared_ptr<InventoryItemAsset>& item, int count) { onAdded(item, count); });
    // Completes at once if the inventory already holds the whole set, since no added item may
    // follow to trigger it.
    check();
}

void QuestTaskPuzzlePiece::remove() {
    _onAdded.reset();
    QuestTaskBase::remove();
}

void QuestTaskPuzzlePiece::onAdded(const std::shared_ptr<InventoryItemAsset>& item, int count) {
    const std::string name = item && item->id() ? *item->id() : "";
    const auto& pieces = _puzzle->pieces();
    // The inventory must already include the added units. Going from 0 to 2 gives 2 - 2 = 0, a
    // first unit, and lowers _missing; going from 1 to 2 gives 2 - 1 = 1 and leaves it.
    if (std::find(pieces.begin(), pieces.end(), name) != pieces.end() &&
        _itemsController->getItemCount(name) - count == 0)
        --_missing;
    check();
}

void QuestTaskPuzzlePiece::check() {
    if (_missing <= 0) completeTask();
}

}  // namespace game
