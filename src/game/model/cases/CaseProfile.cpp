/*
 * Takes one case from its downloaded project file to its last finished quest. The loader hands the
 * file to resourcesComplete(), which builds the lists and then, with or without data, reports
 * readiness through the shared latch. Later register_() marks the case active and startCase()
 * starts the quests that are due. From then on the triggers of the running quests drive the story:
 * questSignalHandler() drops ended quests, starts the next ones or completes the case. What has
 * been done is read from the quest table, while _activeQuests holds just the quests running now,
 * so the task queries see nothing of an ended quest.
 */
#include "game/model/cases/CaseProfile.h"

#include <exception>

#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/asset/common/cases/CaseAsset.h"
#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/common/cases/QuestAssetList.h"
#include "game/asset/common/cases/QuestItemAssetList.h"
#include "game/asset/common/cases/QuestTaskAssetList.h"
#include "game/asset/common/project/CaseProjectAssets.h"
#include "game/asset/common/project/CommonProjectAssets.h"
#include "game/asset/common/project/ProjectFile.h"
#include "game/asset/common/project/ProjectFileLoader.h"
#include "game/model/Environment.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "game/model/cases/CaseDoneWindowFactory.h"
#include "game/model/cases/CaseItem.h"
#include "game/model/cases/CaseState.h"
#include "game/model/cases/PlayerReadyLatch.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/cases/quest/QuestState.h"
#include "game/model/cases/quest/tasks/QuestTaskBase.h"
#include "game/model/cases/quest/tasks/QuestTaskState.h"
#include "game/model/data/Statistics.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/CaseTableRecord.h"
#include "game/model/dataStorage/table/DataStorageTable.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/QuestTableRecord.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/location/GameLocation.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfCaseCompleted.h"
#include "game/notify/NtfCaseLoaded.h"
#include "game/notify/NtfLocationRequest.h"
#include "game/notify/NtfPlayRoomProfileRequest.h"
#include "game/notify/NtfQuestTaskRequest.h"
#include "game/notify/NtfRequestDeferredAssets.h"
#include "game/notify/NtfSideQuestTaskRequest.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace game {

using platform::core::Log;
using platform::core::Value;

CaseProfile::CaseProfile(std::shared_ptr<CaseItem> caseItem, std::shared_ptr<PlayerReadyLatch> latch,
                         Ready onReady)
    : _caseItem(std::move(caseItem)), _latch(std::move(latch)), _onReady(std::move(onReady)) {}

CaseProfile::~CaseProfile() = default;

void CaseProfile::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _actorInjector, _assets, _audioPlayer, _rootScope, _environment, _ntfCaseLoaded,
            _ntfCaseCompleted, _ntfRequestDeferredAssets, _ntfTaskRequest, _ntfLocationRequest,
            _ntfRoomRequest);
    // Stays null without a CommonAssets mapping; build() then skips the merge into the common
    // lists.
    if (in.hasMapping<CommonAssets>()) _commonRecords = in.getInstance<CommonAssets>()->records();
    // The profile's services come after the cases are made: the case takes them when it opens.
    if (in.hasMapping<ItemsController>()) in.fill(_items);
    // When this stays null, sideTasks() answers with an empty list.
    if (in.hasMapping<NtfSideQuestTaskRequest>()) in.fill(_ntfSideTaskRequest);
}

const DataTableType& CaseProfile::dataStorageTable() const {
    return DataTableType::CASE;
}

std::vector<Value> CaseProfile::dataStorageLocation() const {
    return caseAsset()->location();
}

std::string CaseProfile::name() const {
    return _caseItem->name();
}

const std::shared_ptr<CaseAsset>& CaseProfile::caseAsset() const {
    return _caseItem->caseAsset();
}

// ---- the project file

void CaseProfile::resourceList(std::vector<ResourceParam>& list) {
    // The PROJECT key given here is the one resourcesComplete() looks the file up by.
    list.emplace_back(CaseProjectAssets::fileOf(*caseAsset()), ResourceType::REQUEST_JSON,
                      std::string(PROJECT));
}

void CaseProfile::resourcesComplete(const Items& dictionary) {
    const auto found = dictionary.find(PROJECT);
    // An absent entry and one of another type both reach resultOf() as null.
    const auto result = ProjectFileLoader::resultOf(
        found == dictionary.end() ? nullptr
                                  : dynamic_cast<const RequestJsonResourceItem*>(found->second.get()));
    // Let go of the loader on success and failure alike, since nothing more is requested after
    // this file.
    release();
    // A failed download leaves _emptyPayload at its initial true, so startCase() will ask for the
    // deferred packs.
    if (!result.ok()) {
        Log::error("CaseProfile " + name() + ": " + result.error + "; the case goes on without its data");
    } else {
        try {
            build(result.payload);
        } catch (const std::exception& e) {
            const auto* error = dynamic_cast<const platform::core::Error*>(&e);
            Log::error("CaseProfile " + name() + ": " + (error ? error->message() : std::string(e.what())) +
                       "; the case goes on without its data");
            // build() may have thrown after setting either field, for instance while merging. Both
            // go back to the state of a case without data, so that the getters give null and
            // startCase() takes the deferred path.
            _records.reset();
            _emptyPayload = true;
        }
    }
    // Reached after a failure too: the cases list counts one report per case and opens none until
    // the count is full, so a case that kept silent would hold up all the others. The guard drops
    // the call if this object has gone by then.
    _latch->whenReady(_life.guard([this] { ready(); }));
}

void CaseProfile::build(const Value& payload) {
    // An empty JSON object counts as no data, though the lists are still made from it.
    _emptyPayload = payload.toJson() == "{}";
    const auto scope = ProjectFile::scopeFor(name(), _rootScope, _environment->proxy());
    _records = std::make_shared<CaseProjectAssets>(scope, *caseAsset(), payload,
                                                   CaseProjectAssets::fileOf(*caseAsset()));
    // Every item and collection of the game is looked up in the common lists.
    if (_commonRecords) _commonRecords->mergeCase(*_records);
}

void CaseProfile::ready() {
    if (_onReady) _onReady();
}

// The loader holds its requesters until they let go.
void CaseProfile::release() {
    // Both resourcesComplete() and remove() come here; the flag makes the second call do nothing.
    if (_released) return;
    _released = true;
    if (const auto self = weak_from_this().lock()) _assets->removeRefer(self);
}

// ---- the actor

void CaseProfile::register_() {
    // Uses the same table and location as the CaseItem, so the status set here is stored under the
    // key that the cases list checks for an active case.
    _record = std::static_pointer_cast<CaseTableRecord>(_dataStorage->getRecord(*this));
    _record->createRecord();
    _questTable = _dataStorage->getTable(DataTableType::QUEST);
    const CaseState& status = _record->status();
    // States are single objects, so comparing addresses is enough. A case already active or
    // completed keeps its status and sends no second activation event; a state of "", "not_active"
    // or "in_progress" goes on to become "active".
    if (&status == &CaseState::ACTIVE || &status == &CaseState::COMPLETED) return;
    Value args = Value::object();
    args.set("description", name());
    Statistics::Case activate(StatisticsEvent("activate_case", args));
    _record->setStatus(CaseState::ACTIVE);
}

void CaseProfile::remove() {
    release();
    // Each list is moved out and emptied before its members are removed, so code called back
    // during the removal finds no half-removed entries. clear() is needed because a moved-from
    // vector has no promised content.
    const auto quests = std::move(_activeQuests);
    _activeQuests.clear();
    // Disconnect before removing the quests, so that a trigger fired during their removal does not
    // reach questSignalHandler() and start new ones.
    _questSignals.clear();
    for (const auto& quest : quests) quest->remove();
    const auto locations = std::move(_locations);
    _locations.clear();
    for (const auto& location : locations) location->remove();
    const auto rooms = std::move(_rooms);
    _rooms.clear();
    for (const auto& room : rooms) room->remove();
}

void CaseProfile::addRoom(std::shared_ptr<PlayRoomProfile> room) {
    _rooms.push_back(std::move(room));
}

void CaseProfile::addLocation(std::shared_ptr<GameLocation> location) {
    _locations.push_back(std::move(location));
}

// ---- the story

std::vector<std::shared_ptr<QuestAsset>> CaseProfile::questAssets() const {
    // Records of another type are skipped, so an index into this result may differ from the index
    // in the asset list.
    std::vector<std::shared_ptr<QuestAsset>> out;
    if (const auto list = questAssetList())
        for (const auto& record : list->list())
            if (auto quest = std::dynamic_pointer_cast<QuestAsset>(record)) out.push_back(std::move(quest));
    return out;
}

void CaseProfile::startCase() {
    // NtfCaseLoaded is not sent on this path, and no quest is started.
    if (_emptyPayload) {
        _ntfRequestDeferredAssets->dispatch();
        return;
    }
    const auto quests = questAssets();
    // The last quest alone decides whether the story is over, even if earlier quests are still
    // open. The case is reported as loaded all the same.
    if (quests.empty() || isQuestCompleted(*quests.back())) {
        _ntfCaseLoaded->dispatch(shared_from_this());
        return;
    }
    // While the first quest is open, no other is looked at. isDue() would not start it, because a
    // first quest without unlockAfterId has no predecessor.
    if (!isQuestCompleted(*quests.front())) {
        setQuest(quests.front());
    } else {
        // Several quests can start in one pass. With A completed, B without unlockAfterId and C
        // naming A, B is due by its place after A and C by name, so both start. A quest stored as
        // in progress is started again because its running object has to be made anew.
        for (std::size_t i = 0; i < quests.size(); ++i) {
            const QuestAsset& quest = *quests[i];
            if (isQuestCompleted(quest)) {
                // The locks are applied again at every start.
                if (_items) applyItemLocks(quest, *_items);
            } else if (isQuestInProgress(quest) || isDue(quests, i)) {
                setQuest(quests[i]);
            }
        }
    }
    _ntfCaseLoaded->dispatch(shared_from_this());
}

bool CaseProfile::isDue(const std::vector<std::shared_ptr<QuestAsset>>& quests, std::size_t index) {
    const std::string& after = quests[index]->unlockAfterId();
    // Without a named predecessor the quest waits for the one before it in the list; index 0 gives
    // false.
    if (after.empty()) return index > 0 && isQuestCompleted(*quests[index - 1]);
    // The named quest may stand anywhere in the list, also after this one.
    for (const auto& quest : quests)
        if (quest->id() == after) return isQuestCompleted(*quest);
    const std::string questName = quests[index]->id().value_or("");
    // isDue() is asked again after each quest ends, so the set keeps the warning to once per quest
    // name; insert() reports true just the first time.
    if (_reportedUnlocks.insert(questName).second)
        Log::warning("CaseProfile " + name() + ": quest " + questName + " waits for " + after +
                     ", which is no quest of the case; it never starts");
    return false;
}

void CaseProfile::setQuest(const std::shared_ptr<QuestAsset>& questAsset) {
    const std::string questName = questAsset->id().value_or("");
    if (questName.find(':') != std::string::npos) {
        Log::warning("CaseProfile " + name() + ": quest " + questName + " is left out: its name holds \":\"");
        return;
    }
    const auto quest = std::make_shared<Quest>(questAsset);
    // Connected and listed before startQuest(), so that a quest which triggers while starting is
    // already heard and found in _activeQuests. The connection is kept under the quest's address
    // and is erased before the quest is dropped.
    _questSignals[quest.get()] = quest->triggerSignal().add([this](ITrigger*) { questSignalHandler(); });
    _actorInjector->registerActor(quest);
    _activeQuests.push_back(quest);
    quest->startQuest();
}

void CaseProfile::questSignalHandler() {
    // Nothing is running, as during remove(), so there is nothing to follow up.
    if (_activeQuests.empty()) return;
    // A copy, because ended quests are erased from _activeQuests inside the loop; it also keeps
    // each quest alive until the loop is done.
    const auto running = _activeQuests;
    for (const auto& quest : running) {
        // The trigger does not say which quest fired, so all are checked. A rejected quest is
        // dropped like a completed one, but does not make its followers due, as isDue() accepts
        // completion only.
        if (!quest->isCompleted() && !quest->isRejected()) continue;
        _questSignals.erase(quest.get());
        quest->remove();
        std::erase(_activeQuests, quest);
    }
    const auto quests = questAssets();
    if (quests.empty()) return;
    // Completion of the last quest closes the case at once; quests still open are not started any
    // more.
    if (isQuestCompleted(*quests.back())) {
        complete();
        return;
    }
    for (std::size_t i = 0; i < quests.size(); ++i) {
        const auto record = questRecord(*quests[i]);
        // An existing record means the quest was started before, so it is not started a second
        // time, whether it still runs or has ended.
        if (!record->isExists() && isDue(quests, i)) setQuest(quests[i]);
    }
}

void CaseProfile::complete() {
    // Stored before the notification goes out, so listeners already find the case completed and
    // the cases list no longer picks it as active.
    _record->setStatus(CaseState::COMPLETED);
    // Replays the locks of all quests, including any that never ran because the last quest was
    // completed first.
    if (_items) unlockForgottenItems(*_items);
    _ntfCaseCompleted->dispatch(shared_from_this());
    _audioPlayer->clearChenal();
    _audioPlayer->startPlayMusic(CASE_DONE_MUSIC);
    // The case-done window leads on to the next case.
    platform::mvc::Injector& in = _actorInjector->injector();
    // Both mappings belong to the view side. Without them the case still counts as completed, and
    // just the window is left out.
    if (!in.hasMapping<CaseDoneWindowFactory>() || !in.hasMapping<WindowsList>()) {
        Log::info("CaseProfile " + name() + ": no case-done window in this context");
        return;
    }
    in.getInstance<WindowsList>()->addWindow(in.getInstance<CaseDoneWindowFactory>()->createCaseDoneWindow());
}

void CaseProfile::unlockForgottenItems(ItemsController& items) const {
    // Order matters: an item locked by the first quest and unlocked by the third ends unlocked,
    // because the later quest is applied later.
    for (const auto& quest : questAssets()) applyItemLocks(*quest, items);
}

void CaseProfile::applyItemLocks(const QuestAsset& quest, ItemsController& items) {
    // Unlocking comes first, so an item named in both lists of one quest ends locked.
    if (const auto& unlock = quest.questUnlockItem())
        for (const std::string& item : unlock->itemIds()) items.lockItem(item, false);
    if (const auto& lock = quest.questLockItem())
        for (const std::string& item : lock->itemIds()) items.lockItem(item, true);
}

// ---- queries

std::shared_ptr<QuestTableRecord> CaseProfile::questRecord(const QuestAsset& quest) const {
    // The table is kept from register_() on. The cases list can also ask a case that was never
    // opened, and then the table is fetched for that call.
    const auto table = _questTable ? _questTable : _dataStorage->getTable(DataTableType::QUEST);
    return std::static_pointer_cast<QuestTableRecord>(table->getRecord(quest.location()));
}

bool CaseProfile::isQuestCompleted(const QuestAsset& quest) const {
    const auto record = questRecord(quest);
    // The record object can stand for a row that does not exist yet, so isExists() is checked
    // before its state is read. The state is stored as text, hence the comparison by name.
    return record->isExists() && record->state() == QuestState::COMPLETED.name();
}

bool CaseProfile::isQuestInProgress(const QuestAsset& quest) const {
    const auto record = questRecord(quest);
    return record->isExists() && record->state() == QuestState::IN_PROGRESS.name();
}

std::shared_ptr<Quest> CaseProfile::runningQuestOf(const std::shared_ptr<QuestTaskAsset>& task) const {
    for (const auto& quest : _activeQuests)
        for (const auto& running : quest->tasks())
            if (running->taskAsset() == task) return quest;
    return nullptr;
}

// Tasks are matched by the identity of their asset object: another asset with the same id finds
// nothing.
std::shared_ptr<IQuestTask> CaseProfile::getTask(const std::shared_ptr<QuestTaskAsset>& task) const {
    for (const auto& quest : _activeQuests)
        for (const auto& running : quest->tasks())
            if (running->taskAsset() == task) return running;
    return nullptr;
}

bool CaseProfile::taskIsCompleted(const std::shared_ptr<QuestTaskAsset>& task) const {
    const auto running = getTask(task);
    // False for a task whose quest has ended, because that quest has left _activeQuests.
    // getTaskState() reads the quest's record first and gives COMPLETED there.
    return running && running->questTaskCompleteStatus();
}

bool CaseProfile::allTasksCompleted(const QuestAsset& quest) const {
    const auto& list = quest.tasks();
    // A quest without a task list has nothing left to do and counts as finished.
    if (!list) return true;
    for (const auto& record : list->list())
        if (!taskIsCompleted(std::dynamic_pointer_cast<QuestTaskAsset>(record))) return false;
    return true;
}

const QuestTaskState& CaseProfile::getTaskState(const QuestAsset& quest,
                                                const std::shared_ptr<QuestTaskAsset>& task) const {
    // The stored quest state comes before the running tasks: a completed quest makes its tasks
    // COMPLETED even though their objects are gone. For a quest not in progress, or a task that no
    // running quest holds, the answer is NOT_EXISTS.
    if (isQuestCompleted(quest)) return QuestTaskState::COMPLETED;
    if (!isQuestInProgress(quest)) return QuestTaskState::NOT_EXISTS;
    const auto running = getTask(task);
    if (!running) return QuestTaskState::NOT_EXISTS;
    return running->questTaskCompleteStatus() ? QuestTaskState::COMPLETED : QuestTaskState::IN_PROGRESS;
}

std::shared_ptr<QuestAsset> CaseProfile::getQuestFromTask(const std::shared_ptr<QuestTaskAsset>& task) const {
    const auto quest = runningQuestOf(task);
    return quest ? quest->questAsset() : nullptr;
}

std::shared_ptr<Quest> CaseProfile::getQuest() const {
    return _activeQuests.empty() ? nullptr : _activeQuests.front();
}

std::vector<std::shared_ptr<PlayRoomProfile>> CaseProfile::rooms() const {
    // The notification carries an empty list for the registered room profiles to fill. It is read
    // as soon as dispatch() returns, so listeners must add themselves during the call. The same
    // pattern serves locations(), tasks() and sideTasks().
    auto list = std::make_shared<std::vector<std::shared_ptr<PlayRoomProfile>>>();
    _ntfRoomRequest->dispatch(list);
    return std::move(*list);
}

std::shared_ptr<PlayRoomProfile> CaseProfile::getRoom(const std::string& name) const {
    // When several cases have a room of this name, the first one in the collected list wins.
    for (const auto& room : rooms())
        if (room->roomName() == name) return room;
    return nullptr;
}

std::vector<std::shared_ptr<GameLocation>> CaseProfile::locations() const {
    auto list = std::make_shared<std::vector<std::shared_ptr<GameLocation>>>();
    _ntfLocationRequest->dispatch(list);
    return std::move(*list);
}

std::vector<std::shared_ptr<IQuestTask>> CaseProfile::tasks() const {
    auto list = std::make_shared<std::vector<std::shared_ptr<IQuestTask>>>();
    _ntfTaskRequest->dispatch(list);
    return std::move(*list);
}

std::vector<std::shared_ptr<IQuestTask>> CaseProfile::sideTasks() const {
    if (!_ntfSideTaskRequest) return {};
    auto list = std::make_shared<std::vector<std::shared_ptr<IQuestTask>>>();
    _ntfSideTaskRequest->dispatch(list);
    return std::move(*list);
}

std::vector<std::shared_ptr<IQuestTask>> CaseProfile::allActiveTasks() const {
    auto all = tasks();
    const auto side = sideTasks();
    all.insert(all.end(), side.begin(), side.end());
    return all;
}

// ---- the lists

std::shared_ptr<CollectionAssetList> CaseProfile::collectionAssetList() const {
    // This and the getters below give null before the project file is built and after a failed
    // build, so callers have to check.
    return _records ? _records->collectionAssetList() : nullptr;
}
std::shared_ptr<CharacterAssetList> CaseProfile::characters() const {
    return _records ? _records->characterAssetList() : nullptr;
}
std::shared_ptr<RoomAssetStorage> CaseProfile::roomAssets() const {
    return _records ? _records->roomAssetStorage() : nullptr;
}
std::shared_ptr<GameLocationAssetList> CaseProfile::gameLocationAssets() const {
    return _records ? _records->gameLocationAssetList() : nullptr;
}
std::shared_ptr<InterviewAssetList> CaseProfile::dialogAssets() const {
    return _records ? _records->interviewAssetList() : nullptr;
}
std::shared_ptr<InventoryItemAssetList> CaseProfile::inventoryAssets() const {
    return _records ? _records->inventoryItemAssetList() : nullptr;
}
std::shared_ptr<QuestAssetList> CaseProfile::questAssetList() const {
    return _records ? _records->questAssetList() : nullptr;
}

}  // namespace game
