/*
 * Turns a task kind into the object that plays it, choosing the class by the identity of the kind.
 * Every branch passes on the same two records, and the constructors shown for the task classes
 * throw when the task's record is of the wrong class. The record should therefore come from
 * createAssetInstance of the same kind.
 */
#include "game/model/cases/quest/tasks/QuestTaskType.h"

#include "game/model/cases/quest/tasks/QuestTaskAnomaly.h"
#include "game/model/cases/quest/tasks/QuestTaskAnyRoom.h"
#include "game/model/cases/quest/tasks/QuestTaskBase.h"
#include "game/model/cases/quest/tasks/QuestTaskCollection.h"
#include "game/model/cases/quest/tasks/QuestTaskMiniGame.h"
#include "game/model/cases/quest/tasks/QuestTaskPuzzle.h"
#include "game/model/cases/quest/tasks/QuestTaskPuzzlePiece.h"
#include "game/model/cases/quest/tasks/QuestTaskRepeated.h"
#include "game/model/cases/quest/tasks/QuestTaskResearch.h"
#include "game/model/cases/quest/tasks/QuestTaskRoom.h"
#include "game/model/cases/quest/tasks/QuestTaskRoomItem.h"
#include "game/model/cases/quest/tasks/QuestTaskSnetchen.h"
#include "platform/core/Error.h"

namespace game {

std::shared_ptr<QuestTaskBase> QuestTaskType::createActorInstance(
    const std::shared_ptr<QuestAsset>& quest, const std::shared_ptr<QuestTaskAsset>& task) const {
    // Kinds are compared by address, not by name, so this works only on the static objects
    // themselves; a copy would match no branch.
    if (this == &ROOM) return std::make_shared<QuestTaskRoom>(quest, task);
    if (this == &MODE) return std::make_shared<QuestTaskRoomMode>(quest, task);
    if (this == &ANYROOM) return std::make_shared<QuestTaskAnyRoom>(quest, task);
    if (this == &ITEM) return std::make_shared<QuestTaskRoomItem>(quest, task);
    if (this == &ANOMALY) return std::make_shared<QuestTaskAnomaly>(quest, task);
    if (this == &REPEATED) return std::make_shared<QuestTaskRepeated>(quest, task);
    if (this == &PUZZLE) return std::make_shared<QuestTaskPuzzle>(quest, task);
    if (this == &PUZZLE_PIECE) return std::make_shared<QuestTaskPuzzlePiece>(quest, task);
    if (this == &COLLECTION) return std::make_shared<QuestTaskCollection>(quest, task);
    if (this == &MINIGAME) return std::make_shared<QuestTaskMiniGame>(quest, task);
    if (this == &SNETCHEN) return std::make_shared<QuestTaskSnetchen>(quest, task);
    // Both kinds are played by one class, which does not ask which of the two it was made for.
    if (this == &RESEARCH || this == &CRAFT) return std::make_shared<QuestTaskResearch>(quest, task);
    // A kind that is defined in the header but has no branch above ends here, so a new kind needs
    // both.
    throw platform::core::Error("QuestTaskType: the kind \"" + name() + "\" makes no task");
}

}  // namespace game
