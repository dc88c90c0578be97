#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/cases/quest/tasks/IQuestTask.h"
#include "game/model/dataStorage/DataSource.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::runtime {
class LocalStore;
}

namespace game {

class DataStorage;
class ItemsController;
class NtfCaseSectionStatusChanged;
class NtfQuestTaskAdded;
class NtfQuestTaskBegun;
class NtfQuestTaskCompleted;
class NtfQuestTaskRemoved;
class NtfQuestTaskRequest;
class NtfQuestTaskStatusChanged;
class NtfSideQuestTaskRequest;
class QuestTaskTableRecord;
class TextStorage;

// What every task kind shares: the task's record in the table "quest_task" (key: the
// task's location joined with ":"), its "new" mark, the in-work flag, the attempts
// counter, completion with its notifications, unlock and reward, the answers to the
// task-list requests and the task's texts. A kind adds the notifications of its feature
// and calls `completeTask` when its condition is met; the base alone never completes.
class QuestTaskBase : public IQuestTask,
                      public DataSource,
                      public std::enable_shared_from_this<QuestTaskBase> {
public:
    static constexpr const char* NOT_IMPLEMENTED = "You need to imlement this method";

    QuestTaskBase(std::shared_ptr<QuestAsset> questAsset, std::shared_ptr<QuestTaskAsset> taskAsset);
    ~QuestTaskBase() override;

    // Virtual, so that a quest injects each kind through its base; a kind that takes
    // more calls this first.
    virtual void inject(platform::mvc::Injector& in);
    // Takes the record (made with the defaults and marked new the first time) and starts
    // answering the task-list request of its quest's kind.
    void register_() override;
    // Stops answering; announces the removal once.
    void remove() override;

    std::vector<std::string> location() const override { return _location; }
    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override;

    // The record's completed flag.
    bool triggerValue() const override;
    // Fires, with the task, only when it completes.
    TriggerSignal& triggerSignal() override { return _trigger; }
    // Offered for the kinds; the base announces nothing on it.
    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

    bool questTaskShowNew() const override;
    // Stored and flushed at once.
    void setQuestTaskShowNew(bool value) override;
    bool questTaskCompleteStatus() const override;
    const QuestTaskType& questTaskType() const override;
    const std::shared_ptr<QuestTaskAsset>& taskAsset() const override { return _taskAsset; }
    // Fails with NOT_IMPLEMENTED: a kind that leads the player somewhere says where.
    void openTask() override;
    std::shared_ptr<TextItem> textTitle() const override { return _title; }
    std::shared_ptr<TextItem> textDescription() const override { return _description; }
    const std::shared_ptr<QuestAsset>& questAsset() const override { return _questAsset; }
    bool isSideQuest() const override;
    void resetTask() override;

    // Once: ends the work, marks the record completed, announces it, fires the trigger,
    // unlocks `unlockItemOnEnd` and gives one `rewardID`, all in the case "task_completed".
    // A completed task does nothing.
    void completeTask();
    // A change announces the section event ("task", "started" or "ended"); true also
    // announces NtfQuestTaskBegun.
    void setInWorkStatus(bool value);
    bool inWork() const { return _inWork; }
    int32_t attemptsCount() const;
    void setAttemptsCount(int32_t value);

private:
    void onTaskRequest(const std::shared_ptr<std::vector<std::shared_ptr<IQuestTask>>>& list);

    std::shared_ptr<QuestAsset> _questAsset;
    std::shared_ptr<QuestTaskAsset> _taskAsset;
    std::vector<std::string> _location;

    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<TextStorage> _textStorage;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<platform::runtime::LocalStore> _store;
    std::shared_ptr<NtfQuestTaskBegun> _ntfBegun;
    std::shared_ptr<NtfQuestTaskRemoved> _ntfRemoved;
    std::shared_ptr<NtfQuestTaskAdded> _ntfAdded;
    std::shared_ptr<NtfQuestTaskRequest> _ntfRequest;
    std::shared_ptr<NtfSideQuestTaskRequest> _ntfSideRequest;
    std::shared_ptr<NtfQuestTaskStatusChanged> _ntfStatusChanged;
    std::shared_ptr<NtfQuestTaskCompleted> _ntfCompleted;
    std::shared_ptr<NtfCaseSectionStatusChanged> _ntfSectionChanged;

    std::shared_ptr<QuestTaskTableRecord> _record;
    std::shared_ptr<TextItem> _title;
    std::shared_ptr<TextItem> _description;
    bool _inWork = false;
    bool _registered = false;
    TriggerSignal _trigger;
    PropertyChangedSignal _propertyChanged;
    platform::mvc::ScopedConnection _onRequest;
};

}  // namespace game
