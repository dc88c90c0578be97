/*
 * Connects the task to the notifications of the puzzles: one completes it, the other puts it in
 * work. Both are optional in the injector, and the task subscribes only if it has the two of them.
 * Registration and removal in the base work either way.
 */
#include "game/model/cases/quest/tasks/QuestTaskPuzzle.h"

#include "game/asset/common/cases/QuestTaskPuzzleAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/model/puzzles/Puzzle.h"
#include "game/model/puzzles/PuzzleCompleteParams.h"
#include "game/notify/NtfPuzzleCompleted.h"
#include "game/notify/NtfPuzzleReady.h"
#include "game/utils/FillIfMapped.h"
#include "platform/core/Error.h"

namespace game {

QuestTaskPuzzle::QuestTaskPuzzle(std::shared_ptr<QuestAsset> questAsset,
                                 std::shared_ptr<QuestTaskAsset> taskAsset)
    : QuestTaskBase(std::move(questAsset), taskAsset),
      _puzzleAsset(std::dynamic_pointer_cast<QuestTaskPuzzleAsset>(taskAsset)) {
    if (!_puzzleAsset)
        throw platform::core::Error("QuestTaskPuzzle: the task " + taskAsset->id().value_or("") +
                                    " is not read as a puzzle task");
}

void QuestTaskPuzzle::inject(platform::mvc::Injector& in) {
    QuestTaskBase::inject(in);
    // Contexts without the puzzles leave the task waiting.
    fillIfMapped(in, _ntfCompleted);
    fillIfMapped(in, _ntfReady);
}

void QuestTaskPuzzle::register_() {
    QuestTaskBase::register_();
    // The base registration has already run, so a task without these notifications is still listed
    // and announced; it just gets no signal to progress.
    if (!_ntfCompleted || !_ntfReady) return;
    _onCompleted = _ntfCompleted->add([this](const std::shared_ptr<PuzzleCompleteParams>& params) {
        // The asset decides which completed puzzle names count, whereas the ready handler below
        // compares the name with puzzleID directly.
        if (params && _puzzleAsset->isValidPuzzleComplete(params->name())) completeTask();
    });
    _onReady = _ntfReady->add([this](const std::shared_ptr<Puzzle>& puzzle) {
        // The puzzle and its asset may each be null, so both are tested before the name is read.
        if (puzzle && puzzle->asset() && puzzle->asset()->name() == _puzzleAsset->puzzleID())
            setInWorkStatus(true);
    });
}

void QuestTaskPuzzle::remove() {
    _onCompleted.reset();
    _onReady.reset();
    QuestTaskBase::remove();
}

}  // namespace game
