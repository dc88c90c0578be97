/*
 * Answers questions about collection quests from the current case and the list of all cases. Both
 * are looked up through the injector on each call, so nothing is held between calls. When a
 * mapping is absent the answers are empty or false.
 */
#include "game/model/cases/CaseCollectionQuests.h"

#include <algorithm>

#include "game/asset/common/cases/QuestTaskCollectionAsset.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/CasesList.h"
#include "game/model/cases/quest/tasks/IQuestTask.h"
#include "game/model/cases/quest/tasks/QuestTaskType.h"

namespace game {

std::shared_ptr<CaseProfile> CaseCollectionQuests::currentCase() const {
    return _injector && _injector->hasMapping<CaseProfile>() ? _injector->getInstance<CaseProfile>()
                                                             : nullptr;
}

std::shared_ptr<CasesList> CaseCollectionQuests::cases() const {
    if (!_injector || !_injector->hasMapping<CommonAssets>()) return nullptr;
    return _injector->getInstance<CommonAssets>()->casesList();
}

std::optional<std::string> CaseCollectionQuests::questCollectionId() const {
    const auto profile = currentCase();
    if (!profile) return std::nullopt;
    for (const auto& task : profile->tasks()) {
        // Task types are compared by address, so a type must be the shared COLLECTION object
        // itself; an equal copy would not match. Completed tasks are passed over, so the first
        // open one supplies the id.
        if (&task->questTaskType() != &QuestTaskType::COLLECTION || task->questTaskCompleteStatus()) continue;
        if (const auto asset = std::dynamic_pointer_cast<QuestTaskCollectionAsset>(task->taskAsset()))
            return asset->collectionID();
    }
    return std::nullopt;
}

bool CaseCollectionQuests::isQuestCompleted(const std::string& questId) const {
    const auto list = cases();
    const auto quest = list ? list->getQuestAsset(questId) : nullptr;
    if (!quest) return false;
    for (const auto& profile : list->casesProfiles()) {
        const auto quests = profile->questAssets();
        // The first profile that holds the quest decides, and later ones are not asked. False can
        // therefore mean not completed, an unknown quest, or one that no profile holds.
        if (std::find(quests.begin(), quests.end(), quest) != quests.end())
            return profile->isQuestCompleted(*quest);
    }
    return false;
}

}  // namespace game
