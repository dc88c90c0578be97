/*
 * Supplies two steps to the room's opening: a pass over the active tasks and the screen to go to.
 * Without a mapped CaseProfile the pass is skipped.
 */
#include "game/command/minigame/OpenMinigame.h"

#include <memory>

#include "game/asset/common/cases/QuestTaskMiniGameAsset.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/quest/tasks/QuestTaskMiniGame.h"
#include "game/model/screens/LocationType.h"

namespace game {

void OpenMinigame::beforeLocation() {
    if (!injector().hasMapping<CaseProfile>()) return;
    for (const auto& task : injector().getInstance<CaseProfile>()->allActiveTasks()) {
        const auto minigame = std::dynamic_pointer_cast<QuestTaskMiniGame>(task);
        if (!minigame) continue;
        const auto asset = std::dynamic_pointer_cast<QuestTaskMiniGameAsset>(minigame->taskAsset());
        // With a maximum of 3, a task at 3 or 4 attempts is set in work and one at 2 is left
        // alone.
        if (asset && minigame->attemptsCount() >= asset->maxAttempts()) minigame->setInWorkStatus(true);
    }
}

const LocationType& OpenMinigame::location() const {
    return LocationType::MINIGAME;
}

}  // namespace game
