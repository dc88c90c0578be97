#pragma once

#include <memory>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "game/model/cases/resolver/ICaseSection.h"
#include "game/utils/extensions/actor/IActor.h"
#include "game/utils/trigger/ITrigger.h"

namespace game {

class QuestAsset;
class QuestTaskAsset;
class QuestTaskType;
class TextItem;

// One task of a running quest as the rest of the game reads it: a section of its case
// (case or "side_case"/"daily_case", quest, task), an actor of its quest, and a trigger
// that turns true when the task is completed.
class IQuestTask : public ICaseSection, public IActor, public ITrigger, public INotifyPropertyChanged {
public:
    // The "new" mark of the task list, kept beside the task's record.
    virtual bool questTaskShowNew() const = 0;
    virtual void setQuestTaskShowNew(bool value) = 0;
    virtual bool questTaskCompleteStatus() const = 0;
    virtual const QuestTaskType& questTaskType() const = 0;
    virtual const std::shared_ptr<QuestTaskAsset>& taskAsset() const = 0;
    // Leads the player to the task's place.
    virtual void openTask() = 0;
    // None while the texts are not loaded.
    virtual std::shared_ptr<TextItem> textTitle() const = 0;
    virtual std::shared_ptr<TextItem> textDescription() const = 0;
    virtual const std::shared_ptr<QuestAsset>& questAsset() const = 0;
    // Whether the owning quest is a side, character, repeated or daily quest.
    virtual bool isSideQuest() const = 0;
    // Deletes the task's record: the next registration starts the task afresh.
    virtual void resetTask() = 0;
};

}  // namespace game
