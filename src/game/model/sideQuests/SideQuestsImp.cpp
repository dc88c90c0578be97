/*
 * Decides which quests beside the story run and when, and keeps the running ones in `_active`.
 * `register_()` connects the notifications and needs `inject()` before it. The first case load
 * sets up the daily timer, starts the side and repeated quests that `loadCheck` lets through and
 * picks up the daily chain. From then on completed quests, game events and the daily reset drive
 * the starts, which end in `startQuest`, where an id already running is refused. A quest's
 * progress is read from its record in the side-quest table, while tasks are found by asking the
 * registered ones through a notification.
 */
#include "game/model/sideQuests/SideQuestsImp.h"

#include <algorithm>
#include <exception>

#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/common/cases/QuestTaskAssetList.h"
#include "game/asset/common/cases/StoryIds.h"
#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/asset/common/sideQuests/DailyQuestAsset.h"
#include "game/asset/common/sideQuests/DailyQuestAssetList.h"
#include "game/asset/common/sideQuests/RepeatedQuestAsset.h"
#include "game/asset/common/sideQuests/RepeatedQuestAssetList.h"
#include "game/asset/common/sideQuests/RepeatedQuestConfigs.h"
#include "game/asset/common/sideQuests/SideQuestAsset.h"
#include "game/asset/common/sideQuests/SideQuestsAssetList.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/CaseState.h"
#include "game/model/cases/CasesList.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/cases/quest/QuestState.h"
#include "game/model/cases/quest/tasks/QuestTaskBase.h"
#include "game/model/cases/quest/tasks/QuestTaskState.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataStorageTable.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/QuestTableRecord.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/location/GameLocation.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/sideQuests/DailyQuestTimerImp.h"
#include "game/notify/NtfCaseLoaded.h"
#include "game/notify/NtfDailyQuestTimerCompleted.h"
#include "game/notify/NtfLocationRequest.h"
#include "game/notify/NtfNewEventStarted.h"
#include "game/notify/NtfQuestCompleted.h"
#include "game/notify/NtfSideQuestTaskRequest.h"
#include "game/utils/NewMath.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace game {

using platform::core::Log;
using platform::core::Value;

namespace {

// Copies out the records that really are of type T. A record of another type is skipped without a
// word, and a missing list reads as an empty one, so callers can loop over the result unchecked.
template <class T, class List>
std::vector<std::shared_ptr<T>> recordsOf(const std::shared_ptr<List>& list) {
    std::vector<std::shared_ptr<T>> out;
    if (!list) return out;
    for (const auto& record : list->list())
        if (auto typed = std::dynamic_pointer_cast<T>(record)) out.push_back(std::move(typed));
    return out;
}

// A quest without an id reads as "", so two such quests compare as equal.
std::string idOf(const QuestAsset& quest) {
    return quest.id().value_or("");
}

// The case number before the first "." ("1" when there is none) and the quest number after it.
std::pair<double, double> storyOrder(const std::string& id) {
    const size_t point = id.find('.');
    const double caseNumber = StoryIds::caseNumberOfQuest(id);
    double questNumber = 0;
    if (point != std::string::npos) {
        try {
            // The part after the point is read as a number of its own: "1.10" gives 10 and sorts
            // after "1.9", which gives 9. Read as a decimal fraction the order would be reversed.
            questNumber = std::stod(id.substr(point + 1));
        } catch (const std::exception&) {
            // `stod` throws on text that does not begin with a number or is out of range; such a
            // quest sorts first within its case.
            questNumber = 0;
        }
    } else {
        questNumber = Value(id).toNumber();
    }
    return {caseNumber, questNumber};
}

// Tells whether finishing `completed` is what `candidate` waits for. The ids must match, and the
// type then tells a side quest from a story quest with the same id. A type other than "side" and
// "story", or none, passes on the id alone.
bool unlockedBy(const SideQuestAsset& candidate, const Quest& completed) {
    if (candidate.unlockAfterId() != idOf(*completed.questAsset())) return false;
    const std::string type = candidate.unlockAfterType().value_or("");
    if (type == "side") return completed.isSideQuest();
    if (type == "story") return !completed.isSideQuest();
    return true;
}

}  // namespace

void SideQuestsImp::inject(platform::mvc::Injector& in) {
    _injector = &in;
    // Held weakly, so it is fetched by itself and not in the `fill` below.
    _common = in.getInstance<CommonAssets>();
    in.fill(_dataStorage, _actors, _random, _ntfCaseLoaded, _ntfQuestCompleted, _ntfDailyCompleted,
            _ntfEventStarted, _ntfTaskRequest, _ntfLocationRequest);
}

void SideQuestsImp::register_() {
    _caseLoaded = _ntfCaseLoaded->add([this](const std::shared_ptr<CaseProfile>&) {
        // Dropping the connection first makes the start-up work run for one case load and not for
        // the later ones.
        _caseLoaded = {};
        firstCaseLoad();
    });
    _questCompleted =
        _ntfQuestCompleted->add([this](const std::shared_ptr<Quest>& quest) { onQuestCompleted(quest); });
    _dailyCompleted = _ntfDailyCompleted->add([this] { dailyReset(); });
    _eventStarted = _ntfEventStarted->add([this](const std::string& id) { onEventStarted(id); });
}

void SideQuestsImp::remove() {
    _caseLoaded = {};
    _questCompleted = {};
    _dailyCompleted = {};
    _eventStarted = {};
    // The list is emptied before the quests go, so the loop runs over its own copy and
    // `getActiveQuests()` is already empty while they are being removed. Unlike in `leave`, the
    // quests are not rejected here.
    const auto running = std::exchange(_active, {});
    for (const auto& quest : running) {
        quest->triggerSignal().removeAll();
        quest->remove();
    }
    // `_timer` is set just when this service made the timer itself. A timer mapped by someone else
    // is neither stopped nor unmapped.
    if (!_timer) return;
    _timer->stop();
    if (_injector->hasMapping<DailyQuestTimer>()) _injector->unmap<DailyQuestTimer>();
    _timer.reset();
}

// The returned pointer keeps the common data alive while the caller reads its lists. Throws when
// the data is gone, and so do the list methods below.
std::shared_ptr<CommonAssets> SideQuestsImp::common() const {
    const auto common = _common.lock();
    if (!common) throw platform::core::Error("SideQuests: the common data is gone");
    return common;
}
std::vector<std::shared_ptr<SideQuestAsset>> SideQuestsImp::sideList() const {
    return recordsOf<SideQuestAsset>(common()->sideQuests());
}
std::vector<std::shared_ptr<RepeatedQuestAsset>> SideQuestsImp::repeatedList() const {
    return recordsOf<RepeatedQuestAsset>(common()->repeatedQuests());
}
std::vector<std::shared_ptr<DailyQuestAsset>> SideQuestsImp::dailyList() const {
    return recordsOf<DailyQuestAsset>(common()->dailyQuests());
}

std::vector<std::shared_ptr<QuestAsset>> SideQuestsImp::questAssets() const {
    const auto side = sideList();
    return {side.begin(), side.end()};
}

// The record under the quest's location in the side-quest table, which serves repeated and daily
// quests too. It may stand for a row that does not exist yet, so callers ask `isExists()` before
// they read or set the state.
std::shared_ptr<QuestTableRecord> SideQuestsImp::sideRecord(const QuestAsset& quest) const {
    return std::static_pointer_cast<QuestTableRecord>(
        _dataStorage->getTable(DataTableType::SIDE_QUEST)->getRecord(quest.location()));
}

bool SideQuestsImp::isQuestInProgress(const QuestAsset& quest) const {
    // A quest that is not a side-quest record, such as a story quest, answers false without a look
    // at the table.
    if (!dynamic_cast<const SideQuestAsset*>(&quest)) return false;
    const auto record = sideRecord(quest);
    return record->isExists() && record->state() == QuestState::IN_PROGRESS.name();
}

bool SideQuestsImp::isQuestCompleted(const QuestAsset& quest) const {
    if (!dynamic_cast<const SideQuestAsset*>(&quest)) return false;
    const auto record = sideRecord(quest);
    return record->isExists() && record->state() == QuestState::COMPLETED.name();
}

std::vector<std::shared_ptr<IQuestTask>> SideQuestsImp::tasks() const {
    // The list is shared with the listeners, which add their tasks to it during the dispatch; it
    // is read as soon as the dispatch returns.
    auto list = std::make_shared<std::vector<std::shared_ptr<IQuestTask>>>();
    _ntfTaskRequest->dispatch(list);
    return *list;
}

// Finds the task by the identity of its record, so an equal copy of the record finds nothing. Each
// call sends a new request to the registered tasks.
std::shared_ptr<IQuestTask> SideQuestsImp::getTask(const std::shared_ptr<QuestTaskAsset>& task) const {
    for (const auto& each : tasks())
        if (each->taskAsset() == task) return each;
    return nullptr;
}

bool SideQuestsImp::taskIsCompleted(const std::shared_ptr<QuestTaskAsset>& task) const {
    const auto found = getTask(task);
    return found && found->questTaskCompleteStatus();
}

// A quest without a task list, or with an empty one, counts as complete. A task that is not
// registered counts as not complete, even if it was done earlier.
bool SideQuestsImp::allTasksCompleted(const QuestAsset& quest) const {
    if (!quest.tasks()) return true;
    for (const auto& task : recordsOf<QuestTaskAsset>(quest.tasks()))
        if (!taskIsCompleted(task)) return false;
    return true;
}

std::shared_ptr<QuestAsset> SideQuestsImp::getQuestFromTask(
    const std::shared_ptr<QuestTaskAsset>& task) const {
    const auto found = getTask(task);
    // A task that belongs to a quest of another kind gives null through the cast.
    return found ? std::dynamic_pointer_cast<SideQuestAsset>(found->questAsset()) : nullptr;
}

// Compares the address of the record, whereas `startQuest` compares ids.
std::shared_ptr<Quest> SideQuestsImp::getQuestFromAsset(const QuestAsset& quest) const {
    for (const auto& each : _active)
        if (each->questAsset().get() == &quest) return each;
    return nullptr;
}

const QuestTaskState& SideQuestsImp::getTaskState(const QuestAsset& quest,
                                                  const std::shared_ptr<QuestTaskAsset>& task) const {
    if (!dynamic_cast<const SideQuestAsset*>(&quest)) return QuestTaskState::NOT_EXISTS;
    // Asked before the task lookup: a completed quest reports its tasks as completed even when
    // none of them is registered any more.
    if (isQuestCompleted(quest)) return QuestTaskState::COMPLETED;
    const auto found = getTask(task);
    if (!found) return QuestTaskState::NOT_EXISTS;
    return found->questTaskCompleteStatus() ? QuestTaskState::COMPLETED : QuestTaskState::IN_PROGRESS;
}

std::string SideQuestsImp::repeatedRoomId(const std::shared_ptr<QuestTaskAsset>& task) const {
    const auto quest = std::dynamic_pointer_cast<RepeatedQuestAsset>(getQuestFromTask(task));
    return quest ? quest->room() : "";
}

// The work begins with the first case: the timer may reset the daily quests at once,
// before any quest starts.
void SideQuestsImp::firstCaseLoad() {
    if (!_injector->hasMapping<DailyQuestTimer>()) {
        _timer = std::make_shared<DailyQuestTimerImp>();
        _injector->injectInto(_timer);
        _injector->map<DailyQuestTimer>().toValue(std::static_pointer_cast<DailyQuestTimer>(_timer));
        // Comes after the mapping because a due moment fires inside `start()`. `dailyReset` then
        // draws a quest at once and sets `_dailyStarted`, which makes `resumeDaily` at the end of
        // this method do nothing.
        _timer->start();
    }
    for (const auto& quest : sideList())
        if (loadCheck(*quest)) startQuest(quest);
    std::string candidate;
    for (const auto& quest : repeatedList()) {
        const bool story = quest->unlockAfterType().value_or("") == "story";
        // The first repeated quest is taken whatever its type; a later one replaces it when a
        // story quest unlocks it and that story quest comes earlier. With "2.3", "1.10" and "1.9",
        // all of type "story", the candidate moves from "2.3" to "1.10" and ends at "1.9".
        if (candidate.empty() || (story && storyOrder(candidate) > storyOrder(quest->unlockAfterId()))) {
            candidate = quest->unlockAfterId();
            _firstUnlockedSide = idOf(*quest);
        }
        if (loadCheck(*quest)) startRepeated(quest);
    }
    resumeDaily();
}

// Decides whether a side or repeated quest runs after loading. An existing record decides alone,
// so a completed quest stays closed whatever its unlock condition says. Without a record the
// condition decides. An "event" quest gets false here and waits for `onEventStarted`.
bool SideQuestsImp::loadCheck(const SideQuestAsset& quest) const {
    if (const auto record = sideRecord(quest); record->isExists())
        return record->state() == "active" || record->state() == QuestState::IN_PROGRESS.name();
    const std::string type = quest.unlockAfterType().value_or("");
    const std::string& id = quest.unlockAfterId();
    if (type == "side") {
        // The id "0" stands for no predecessor: the quest is open from the start.
        if (id == "0") return true;
        for (const auto& side : sideList())
            if (idOf(*side) == id) return isQuestCompleted(*side);
        return false;
    }
    if (type == "story") return storyCompleted(id);
    return false;
}

// True when the story quest is done. A completed case answers for its quests without a lookup, and
// a case that is neither in progress nor active answers false. Without a cases list, or with an
// unknown case or quest, the answer is false.
bool SideQuestsImp::storyCompleted(const std::string& storyId) const {
    if (!_injector->hasMapping<CasesList>()) return false;
    const auto cases = _injector->getInstance<CasesList>();
    const std::string caseId = StoryIds::caseIdOfQuest(storyId);
    for (const auto& profile : cases->casesProfiles()) {
        if (profile->name() != caseId) continue;
        const CaseState& state = cases->getCaseState(profile->caseAsset());
        if (state == CaseState::COMPLETED) return true;
        if (state != CaseState::IN_PROGRESS && state != CaseState::ACTIVE) return false;
        if (!profile->questAssetList()) return false;
        for (const auto& quest : profile->questAssets())
            if (idOf(*quest) == storyId) return profile->isQuestCompleted(*quest);
        return false;
    }
    return false;
}

bool SideQuestsImp::dailyCheck(const DailyQuestAsset& quest) const {
    const std::string type = quest.unlockAfterType().value_or("");
    const std::string& id = quest.unlockAfterId();
    if (type == "daily_quest") {
        // A daily quest that names no predecessor is open at once.
        if (id.empty()) return true;
        for (const auto& daily : dailyList())
            if (idOf(*daily) == id && isQuestCompleted(*daily)) return true;
        return false;
    }
    if (type == "story") return storyCompleted(id);
    return false;
}

void SideQuestsImp::startQuest(const std::shared_ptr<QuestAsset>& asset) {
    const std::string id = idOf(*asset);
    for (const auto& each : _active)
        if (idOf(*each->questAsset()) == id) return;
    const auto quest = std::make_shared<Quest>(asset);
    // Listed before it is registered and started, so a quest that completes while starting is
    // already found in `_active` by `onQuestCompleted`.
    _active.push_back(quest);
    _actors->registerActor(quest);
    quest->startQuest();
}

void SideQuestsImp::onEventStarted(const std::string& eventId) {
    for (const auto& quest : sideList())
        if (quest->unlockAfterType().value_or("") == "event" && quest->unlockAfterId() == eventId)
            startQuest(quest);
}

// Called for story quests as well, which are not in `_active` but can unlock side and repeated
// quests. A repeated quest returns early: finishing it starts it anew and unlocks nothing else.
void SideQuestsImp::onQuestCompleted(const std::shared_ptr<Quest>& quest) {
    const auto at = std::find(_active.begin(), _active.end(), quest);
    const bool wasActive = at != _active.end();
    if (wasActive) _active.erase(at);
    if (quest->isRepeatedQuest()) {
        restartRepeated(quest);
        return;
    }
    // A quest that was not in the list is left to whoever runs it.
    if (wasActive) quest->remove();
    for (const auto& side : sideList())
        if (unlockedBy(*side, *quest)) startQuest(side);
    for (const auto& repeated : repeatedList())
        if (unlockedBy(*repeated, *quest)) startRepeated(repeated);
    if (quest->isDailyQuest()) {
        // Finishing grade 1 raises this to 2 and draws a quest of grade 2. Finishing grade 3
        // raises it to 4, above MAX_GRADE, so nothing more is drawn until the reset puts it back
        // to 1.
        ++_grade;
        if (_grade <= MAX_GRADE) drawDaily();
    } else if (!_dailyStarted && _grade == 1) {
        // No daily quest was open so far. The quest just finished may have been the one the first
        // grade waits for, so the draw is tried again.
        startDailyChain();
    }
}

void SideQuestsImp::startRepeated(const std::shared_ptr<RepeatedQuestAsset>& quest,
                                  const std::string& lastRoom) {
    try {
        _actors->registerActor(quest);
        // A room the record already has is kept; one is chosen when it is empty. Without an
        // eligible room the quest does not start.
        if (quest->room().empty() && !chooseRoom(*quest, lastRoom)) return;
        startQuest(quest);
    } catch (const std::exception& e) {
        // Caught here so that one failing quest does not keep the caller's loop from starting the
        // others.
        Log::error("SideQuests: the repeated quest " + idOf(*quest) + " did not start: " + e.what());
    }
}

// An eligible room other than the last one; the last one again when it is the only one.
bool SideQuestsImp::chooseRoom(RepeatedQuestAsset& quest, const std::string& lastRoom) {
    auto request = std::make_shared<std::vector<std::shared_ptr<GameLocation>>>();
    _ntfLocationRequest->dispatch(request);
    std::vector<std::string> rooms;
    for (const auto& location : *request) {
        const auto profile = location->active() ? location->roomProfile() : nullptr;
        if (!profile) continue;
        const std::string room = profile->roomName();
        if (room.find("craft") != std::string::npos || room.find("lab") != std::string::npos ||
            room.find("minigame") != std::string::npos)
            continue;
        const auto level = profile->skillLevelAsset();
        const bool keyed = level && level->keysCount() != 0;
        // A quest for paid rooms takes the rooms whose skill level needs keys, any other quest
        // takes those that need none. A room without a skill level counts as needing none.
        if (keyed == quest.isPaidRoom()) rooms.push_back(room);
    }
    if (rooms.empty()) return false;
    std::vector<std::string> others;
    std::copy_if(rooms.begin(), rooms.end(), std::back_inserter(others),
                 [&](const std::string& room) { return room != lastRoom; });
    // With rooms a and b and the last room a, the pool is b. With a alone, `others` is empty and
    // the pool is a again. The pool cannot be empty here, so the upper bound below is at least 0.
    const auto& pool = others.empty() ? rooms : others;
    if (others.empty())
        Log::info("SideQuests: the repeated quest " + idOf(quest) + " has no room but its last, " + lastRoom);
    const std::string room =
        pool[static_cast<size_t>(NewMath::random(*_random, 0, static_cast<int32_t>(pool.size()) - 1))];
    quest.setRoom(room);
    // Set together with the room, since the item comes from that room's collection.
    quest.setCollectionItem(collectionItemFor(room));
    return true;
}

// Picks the first item of the room's collection that the player has none of, or a random one when
// the player has them all. A missing mapping, a room without a collection or an empty collection
// gives "".
std::string SideQuestsImp::collectionItemFor(const std::string& room) const {
    if (!_injector->hasMapping<RepeatedQuestConfigs>()) return "";
    const auto configs = _injector->getInstance<RepeatedQuestConfigs>();
    const auto collectionId = configs->hasRoom(room) ? configs->getCollectionByRoom(room) : std::nullopt;
    if (!collectionId || !_injector->hasMapping<CasesList>()) return "";
    const auto collections = _injector->getInstance<CasesList>()->getCollectionAssetList();
    const auto collection = collections ? collections->getCollection(*collectionId) : nullptr;
    if (!collection || collection->items().empty()) return "";
    const auto items = _injector->getInstance<ItemsController>();
    for (const std::string& item : collection->items())
        if (items->getItemCount(item) == 0) return item;
    const auto& all = collection->items();
    return all[static_cast<size_t>(NewMath::random(*_random, 0, static_cast<int32_t>(all.size()) - 1))];
}

void SideQuestsImp::restartRepeated(const std::shared_ptr<Quest>& quest) {
    const auto asset = std::dynamic_pointer_cast<RepeatedQuestAsset>(quest->questAsset());
    Value args = Value::object();
    args.set("quest_id", idOf(*asset));
    args.set("case_id", SIDE_CASE);
    // Lives until the method returns, so both the leaving and the new start happen within it.
    const Statistics::Case restart(StatisticsEvent(StatisticsEventType::RESTART_REPEATED_QUEST, args));
    // The old quest goes first, because `startQuest` refuses an id that is still in `_active`.
    leave(quest, true);
    // Read before the room is cleared. The clearing makes `startRepeated` choose a new room, and
    // the saved name lets it avoid the old one.
    const std::string lastRoom = asset->room();
    asset->setRoom("");
    startRepeated(asset, lastRoom);
}

// `quest` must not refer to an element of `_active`, since the erase would change it under the
// caller; `dailyReset` therefore loops over a copy. The trigger listeners are cut off before the
// rejection, so they do not hear of it.
void SideQuestsImp::leave(const std::shared_ptr<Quest>& quest, bool reject) {
    std::erase(_active, quest);
    quest->triggerSignal().removeAll();
    if (reject) quest->rejectQuest();
    quest->remove();
}

void SideQuestsImp::resumeDaily() {
    if (_dailyStarted) return;
    for (const auto& daily : dailyList()) {
        if (!isQuestInProgress(*daily)) continue;
        // The chain goes on from the grade of the quest found in progress, so finishing a resumed
        // quest of grade 2 leads to grade 3.
        _grade = daily->grade();
        _dailyStarted = true;
        startQuest(daily);
        return;
    }
    startDailyChain();
}

void SideQuestsImp::drawDaily() {
    std::vector<std::shared_ptr<DailyQuestAsset>> candidates;
    for (const auto& daily : dailyList())
        if (daily->grade() == _grade && dailyCheck(*daily)) candidates.push_back(daily);
    // `_dailyStarted` is left as it was. If no daily quest has started yet, `onQuestCompleted` can
    // try again later.
    if (candidates.empty()) return;
    const auto& drawn = candidates[static_cast<size_t>(
        NewMath::random(*_random, 0, static_cast<int32_t>(candidates.size()) - 1))];
    _dailyStarted = true;
    startQuest(drawn);
}

void SideQuestsImp::startDailyChain() {
    // Set before the draw, which takes quests of the current grade.
    _grade = 1;
    drawDaily();
}

// The day's tasks are wiped by deleting their records: a task made only to reset it
// could complete on registration and pay.
void SideQuestsImp::dailyReset() {
    const Statistics::Case reject{StatisticsEvent(StatisticsEventType::QUEST_REJECT)};
    // A copy, because `leave` erases from `_active` during the loop.
    const auto running = _active;
    for (const auto& quest : running)
        if (quest->isDailyQuest()) leave(quest, true);
    const auto taskTable = _dataStorage->getTable(DataTableType::QUEST_TASK);
    for (const auto& daily : dailyList()) {
        try {
            for (const auto& task : recordsOf<QuestTaskAsset>(daily->tasks())) {
                const auto record = taskTable->getRecord(task->location());
                // Done after the running quests have left, so no daily quest of this service is at
                // work on the records being deleted.
                if (record->isExists()) record->deleteRecord();
            }
            if (const auto record = sideRecord(*daily); record->isExists())
                record->setState(QuestState::NOT_ACTIVE.name());
        } catch (const std::exception& e) {
            Log::error("SideQuests: the daily quest " + idOf(*daily) + " was not reset: " + e.what());
        }
    }
    startDailyChain();
}

}  // namespace game
