/*
 * Keeps a task's progress in a stored record and announces its changes through notifications.
 * inject has to run before register_, which fetches the record that completion, the new mark and
 * the attempts counter work on. Until then those read as false or 0, and writes to them are
 * dropped. The task hands itself to listeners with shared_from_this, so a shared_ptr must own it
 * before it is registered.
 */
#include "game/model/cases/quest/tasks/QuestTaskBase.h"

#include "game/GlobalConst.h"
#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/common/sideQuests/SideQuestAsset.h"
#include "game/model/assets/text/TextStorage.h"
#include "game/model/cases/quest/tasks/QuestTaskType.h"
#include "game/model/data/Statistics.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/QuestTaskTableRecord.h"
#include "game/model/inventory/ItemsController.h"
#include "game/notify/NtfCaseSectionStatusChanged.h"
#include "game/notify/NtfQuestTaskAdded.h"
#include "game/notify/NtfQuestTaskBegun.h"
#include "game/notify/NtfQuestTaskCompleted.h"
#include "game/notify/NtfQuestTaskRemoved.h"
#include "game/notify/NtfQuestTaskRequest.h"
#include "game/notify/NtfQuestTaskStatusChanged.h"
#include "game/notify/NtfSideQuestTaskRequest.h"
#include "platform/core/Error.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

namespace {

StatisticsEvent taskEvent(const std::string& type, const std::string& taskName) {
    platform::core::Value args = platform::core::Value::object();
    args.set("description", taskName);
    return StatisticsEvent(type, args);
}

}  // namespace

QuestTaskBase::QuestTaskBase(std::shared_ptr<QuestAsset> questAsset,
                             std::shared_ptr<QuestTaskAsset> taskAsset)
    : _questAsset(std::move(questAsset)), _taskAsset(std::move(taskAsset)) {
    // Reads the member, because the parameter has been moved from. The text form serves
    // location(), while dataStorageLocation() returns the asset's own values.
    for (const platform::core::Value& part : _taskAsset->location()) _location.push_back(part.toText());
}

QuestTaskBase::~QuestTaskBase() = default;

void QuestTaskBase::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _items, _ntfBegun, _ntfRemoved, _ntfAdded, _ntfRequest, _ntfSideRequest,
            _ntfStatusChanged, _ntfCompleted, _ntfSectionChanged);
    // The texts' store comes with the localisation; without it a task has no texts.
    if (in.hasMapping<TextStorage>()) in.fill(_textStorage);
    using platform::runtime::LocalStoreRegistry;
    // Without a current registry _store stays null: the new mark is still written to the record,
    // but nothing is flushed.
    if (LocalStoreRegistry::hasCurrent())
        _store = LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
}

const DataTableType& QuestTaskBase::dataStorageTable() const {
    return DataTableType::QUEST_TASK;
}

std::vector<platform::core::Value> QuestTaskBase::dataStorageLocation() const {
    return _taskAsset->location();
}

void QuestTaskBase::register_() {
    const std::string taskName = _taskAsset->id().value_or("");
    // Lives to the end of the method, so the record's creation and the announcement below happen
    // while this case is open.
    Statistics::Case started(taskEvent("task_started", taskName));
    _record = std::static_pointer_cast<QuestTaskTableRecord>(_dataStorage->getRecord(*this));
    // createRecord is true only when the record was not there yet, so a task seen in an earlier
    // session is not marked new again.
    if (_record->createRecord()) setQuestTaskShowNew(true);
    if (_textStorage) {
        const std::string questName = _questAsset->id().value_or("");
        _title = _textStorage->getTextItemF("quest_%s@task_%s#title", {questName, taskName});
        _description = _textStorage->getTextItem(questName, taskName, "description");
    }
    const auto answer = [this](const std::shared_ptr<std::vector<std::shared_ptr<IQuestTask>>>& list) {
        onTaskRequest(list);
    };
    _onRequest = isSideQuest() ? _ntfSideRequest->add(answer) : _ntfRequest->add(answer);
    _registered = true;
    // Comes last, so that listeners find the record, the texts and the request answer in place. A
    // kind that calls this method first has not yet made its own subscriptions when they run.
    _ntfAdded->dispatch(shared_from_this());
}

void QuestTaskBase::remove() {
    _onRequest.reset();
    if (!_registered) return;
    // Cleared before the dispatch, so a second remove, even one made by a listener, announces
    // nothing.
    _registered = false;
    _ntfRemoved->dispatch(shared_from_this());
}

// The requester passes a shared list, and each registered task that hears the request appends
// itself to it.
void QuestTaskBase::onTaskRequest(const std::shared_ptr<std::vector<std::shared_ptr<IQuestTask>>>& list) {
    list->push_back(shared_from_this());
}

bool QuestTaskBase::triggerValue() const {
    return questTaskCompleteStatus();
}

bool QuestTaskBase::questTaskShowNew() const {
    return _record && _record->showNew();
}

void QuestTaskBase::setQuestTaskShowNew(bool value) {
    if (!_record) return;
    _record->setShowNew(value);
    if (_store) _store->flush();
}

bool QuestTaskBase::questTaskCompleteStatus() const {
    // resetTask deletes the stored record but leaves _record pointing to its object, hence the
    // isExists test: a reset task reads as not completed.
    return _record && _record->isExists() && _record->completed();
}

const QuestTaskType& QuestTaskBase::questTaskType() const {
    return _taskAsset->type();
}

void QuestTaskBase::openTask() {
    throw platform::core::Error(NOT_IMPLEMENTED);
}

// The type of the quest asset alone decides this, and with it which of the two request
// notifications the task answers.
bool QuestTaskBase::isSideQuest() const {
    return dynamic_cast<const SideQuestAsset*>(_questAsset.get()) != nullptr;
}

void QuestTaskBase::resetTask() {
    if (_record) _record->deleteRecord();
}

void QuestTaskBase::completeTask() {
    // Without a record, that is before registration, completion is ignored. Kinds may call this
    // repeatedly, since a completed record stops every later call.
    if (!_record || questTaskCompleteStatus()) return;
    Statistics::Case completed(taskEvent("task_completed", _taskAsset->id().value_or("")));
    // Listeners may drop their hold on the task while it announces itself.
    const std::shared_ptr<QuestTaskBase> self = shared_from_this();
    // Runs before the record is marked, so listeners to the "ended" event still see an uncompleted
    // task.
    setInWorkStatus(false);
    // Set before the dispatches below: their listeners read the task as completed, and a nested
    // completeTask returns at once.
    _record->setCompleted(true);
    _ntfStatusChanged->dispatch(self);
    _ntfCompleted->dispatch(self);
    _ntfSectionChanged->dispatch(SectionEvent(EventType::TASK, EventStatus::COMPLETED), self);
    _trigger.dispatch(this);
    _items->lockItem(_taskAsset->unlockItemOnEnd(), false);
    if (const auto& reward = _taskAsset->rewardID()) _items->addItem(*reward, 1);
}

void QuestTaskBase::setInWorkStatus(bool value) {
    if (value == _inWork) return;
    const std::shared_ptr<QuestTaskBase> self = shared_from_this();
    if (value) {
        _ntfSectionChanged->dispatch(SectionEvent(EventType::TASK, EventStatus::STARTED), self);
        _ntfBegun->dispatch(self);
    } else {
        _ntfSectionChanged->dispatch(SectionEvent(EventType::TASK, EventStatus::ENDED), self);
    }
    // Changed after the dispatches, so a listener that asks inWork() during them still gets the
    // previous value.
    _inWork = value;
}

int32_t QuestTaskBase::attemptsCount() const {
    return _record ? _record->currentAttempts() : 0;
}

void QuestTaskBase::setAttemptsCount(int32_t value) {
    if (_record) _record->setCurrentAttempts(value);
}

}  // namespace game
