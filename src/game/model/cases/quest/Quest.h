#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/cases/resolver/ICaseSection.h"
#include "game/model/dataStorage/DataSource.h"
#include "game/utils/extensions/actor/IActor.h"
#include "game/utils/trigger/ITrigger.h"
#include "game/utils/trigger/TriggerAndEmitter.h"
#include "platform/mvc/Injector.h"

namespace platform::core {
class Clock;
}

namespace game {

class ActorInjector;
class DataStorage;
class ItemsController;
class MarathonAsset;
class MarathonWindowFactory;
class NtfCaseSectionStatusChanged;
class NtfQuestCompleted;
class NtfQuestStarted;
class QuestAsset;
class QuestState;
class QuestTableRecord;
class QuestTaskAsset;
class QuestTaskBase;
class RepeatedQuestAsset;
class RepeatedQuestConfigs;
class UserExpirience;
class UserSoftCurrencyValue;
class WindowsList;

// One running quest, of the story or beside it: its record (table "quest" for the
// story, "side_quest" for the side kinds, keyed by the quest's path), one task per task
// record, its start and, when the player asks once every task is done, its completion
// with the items it unlocks and locks and the rewards it pays. As a trigger it turns
// true, and fires once, when it completes; its owner hears the completion there.
class Quest : public ICaseSection,
              public IActor,
              public ITrigger,
              public DataSource,
              public std::enable_shared_from_this<Quest> {
public:
    explicit Quest(std::shared_ptr<QuestAsset> questAsset);
    ~Quest() override;

    void inject(platform::mvc::Injector& in);
    // The record (made the first time, stamped with the time when it has none) and the
    // tasks, each registered. Called before `startQuest`.
    void register_() override;
    // The tasks leave, the last first.
    void remove() override;

    // "in_progress", announced as the section event ("quest", "started") and
    // NtfQuestStarted inside the case "quest_start".
    void startQuest();
    // Once, and only when every task is done: see the class comment. Nothing otherwise.
    void completeQuest();
    // Resets every task and the start time and stores "rejected"; announces nothing.
    void rejectQuest();

    std::vector<std::string> location() const override { return _location; }
    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override;
    bool triggerValue() const override { return isCompleted(); }
    TriggerSignal& triggerSignal() override { return _trigger; }

    // The record's state; NOT_EXISTS while there is no record.
    const QuestState& state() const;
    bool isCompleted() const;
    bool isRejected() const;
    double questStartTime() const;
    const std::shared_ptr<QuestAsset>& questAsset() const { return _questAsset; }
    // A new list of the quest's task records, in order.
    std::vector<std::shared_ptr<QuestTaskAsset>> tasksAssets() const;
    // The registered tasks, in order.
    const std::vector<std::shared_ptr<QuestTaskBase>>& tasks() const { return _tasks; }
    // True once at least one task is connected and every task is done.
    bool allTasksCompleted() const { return _allTasks.triggerValue(); }

    bool isSideQuest() const;
    bool isRepeatedQuest() const;
    bool isDailyQuest() const;
    bool isCharacterQuest() const;

private:
    platform::core::Value statisticsArgs() const;
    // The start item of the repeated quest's current room, or "" when the room is not configured.
    std::string repeatedStartItem(const RepeatedQuestAsset& quest) const;
    void giveRepeatedStartItems();
    void takeRepeatedStartItems();
    void payRewards();

    std::shared_ptr<QuestAsset> _questAsset;
    std::vector<std::string> _location;
    std::string _caseName;

    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<ActorInjector> _actorInjector;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<UserSoftCurrencyValue> _softCurrency;
    std::shared_ptr<UserExpirience> _experience;
    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<RepeatedQuestConfigs> _repeatedConfigs;
    std::shared_ptr<MarathonAsset> _marathon;
    // The daily login chain's window opens after the quest the chain names.
    std::shared_ptr<MarathonWindowFactory> _marathonWindow;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<NtfCaseSectionStatusChanged> _ntfSectionChanged;
    std::shared_ptr<NtfQuestStarted> _ntfStarted;
    std::shared_ptr<NtfQuestCompleted> _ntfCompleted;

    std::shared_ptr<QuestTableRecord> _record;
    std::vector<std::shared_ptr<QuestTaskBase>> _tasks;
    TriggerAndEmitter _allTasks;
    TriggerSignal _trigger;
};

}  // namespace game
