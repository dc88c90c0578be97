#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

class IQuestTask;
class Quest;
class QuestAsset;
class QuestTaskAsset;

// The quests beside the story (side, character, repeated and daily quests) as the HUD
// and the quest views read them. The service that runs them registers itself under this
// contract; where it is not mapped, there are no side quests.
class SideQuests {
public:
    virtual ~SideQuests() = default;

    // The running quests, in the order in which they were started.
    virtual const std::vector<std::shared_ptr<Quest>>& getActiveQuests() const = 0;
    // The side-quest records followed by the character-quest records.
    virtual std::vector<std::shared_ptr<QuestAsset>> questAssets() const = 0;
    // The id of the repeated quest that unlocks first in the story; "" when there is none.
    virtual std::string firstUnlockedSide() const = 0;
    virtual bool isQuestInProgress(const QuestAsset& quest) const = 0;
    virtual bool isQuestCompleted(const QuestAsset& quest) const = 0;
    // True when every task record of the quest is complete in the side quests' list.
    virtual bool allTasksCompleted(const QuestAsset& quest) const = 0;
    // False when the side quests hold no task for that record.
    virtual bool taskIsCompleted(const std::shared_ptr<QuestTaskAsset>& task) const = 0;
    // None when the side quests hold no task for that record.
    virtual std::shared_ptr<IQuestTask> getTask(const std::shared_ptr<QuestTaskAsset>& task) const = 0;
    virtual std::shared_ptr<QuestAsset> getQuestFromTask(
        const std::shared_ptr<QuestTaskAsset>& task) const = 0;
    // The room assigned to a repeated quest's task; "" when it has none.
    virtual std::string repeatedRoomId(const std::shared_ptr<QuestTaskAsset>& task) const = 0;
};

}  // namespace game
