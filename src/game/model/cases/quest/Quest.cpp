/*
 * Runs one quest from registration to completion or rejection, keeping its progress in a storage
 * record and not in fields of its own. Registration opens the record and builds the tasks, whose
 * triggers are combined into one "all done" value that completion checks. Starting and completing
 * write the new state first and then dispatch the notifications, so listeners already see the
 * quest in that state. Repeated quests also hand out an item at the start and take it back at the
 * end, chosen by room from the repeated quest settings.
 */
#include "game/model/cases/quest/Quest.h"

#include "game/asset/common/cases/CaseAsset.h"
#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/common/cases/QuestItemAssetList.h"
#include "game/asset/common/cases/QuestTaskAssetList.h"
#include "game/asset/common/settings/MarathonAsset.h"
#include "game/asset/common/sideQuests/CharacterQuestAsset.h"
#include "game/asset/common/sideQuests/DailyQuestAsset.h"
#include "game/asset/common/sideQuests/RepeatedQuestAsset.h"
#include "game/asset/common/sideQuests/RepeatedQuestConfigs.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/quest/QuestState.h"
#include "game/model/cases/quest/tasks/QuestTaskBase.h"
#include "game/model/cases/quest/tasks/QuestTaskType.h"
#include "game/model/data/Statistics.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/QuestTableRecord.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/profile/UserExpirience.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/windows/MarathonWindowFactory.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfCaseSectionStatusChanged.h"
#include "game/notify/NtfQuestCompleted.h"
#include "game/notify/NtfQuestStarted.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace game {

namespace {

// Used for log text: the parts "a", "b", "c" give "a:b:c". An empty part at the front adds no
// separator, since the text is still empty when the next part comes.
std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : ":") + part;
    return out;
}

}  // namespace

// The path is read through the member because the parameter has already been moved from.
Quest::Quest(std::shared_ptr<QuestAsset> questAsset) : _questAsset(std::move(questAsset)) {
    for (const platform::core::Value& part : _questAsset->location()) _location.push_back(part.toText());
}

Quest::~Quest() = default;

void Quest::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _actorInjector, _items, _softCurrency, _experience, _clock, _ntfSectionChanged,
            _ntfStarted, _ntfCompleted);
    // From here on each mapping is optional. What is not mapped stays null, or an empty case name,
    // and the code that uses it checks for that.
    if (in.hasMapping<RepeatedQuestConfigs>()) in.fill(_repeatedConfigs);
    if (in.hasMapping<CommonAssets>()) _marathon = in.getInstance<CommonAssets>()->marathonAsset();
    if (in.hasMapping<MarathonWindowFactory>() && in.hasMapping<WindowsList>())
        in.fill(_marathonWindow, _windowsList);
    // Only its name: the case holds its quests.
    if (in.hasMapping<CaseProfile>())
        if (const auto current = in.getInstance<CaseProfile>()) _caseName = current->name();
}

const DataTableType& Quest::dataStorageTable() const {
    return isSideQuest() ? DataTableType::SIDE_QUEST : DataTableType::QUEST;
}

std::vector<platform::core::Value> Quest::dataStorageLocation() const {
    return _questAsset->location();
}

void Quest::register_() {
    // The cast is unchecked, so both tables this quest can name must hand out a QuestTableRecord.
    _record = std::static_pointer_cast<QuestTableRecord>(_dataStorage->getRecord(*this));
    _record->createRecord();
    // Zero means "no start time yet". A record that already has one keeps it across registrations,
    // while a rejected quest, whose time was set back to zero, is stamped anew.
    if (_record->questStartTime() == 0) _record->setQuestStartTime(static_cast<double>(_clock->nowMs()));
    for (const auto& taskAsset : tasksAssets()) {
        // The server splits record keys at ":", so such a name would name another row.
        if (taskAsset->id().value_or("").find(':') != std::string::npos) {
            platform::core::Log::warning("Quest: task " + taskAsset->id().value_or("") + " of quest " +
                                         joined(_location) + " is left out: its name holds \":\"");
            // A task left out here is never connected to the combined trigger, so completion does
            // not wait for it.
            continue;
        }
        const auto task = taskAsset->type().createActorInstance(_questAsset, taskAsset);
        _actorInjector->registerActor(task);
        _tasks.push_back(task);
        _allTasks.connect(task);
    }
}

void Quest::remove() {
    // The combined trigger lets go first, so tasks that leave no longer feed it. The local list
    // keeps them alive through the loop, while `tasks()` already answers an empty list.
    _allTasks.clear();
    const auto tasks = std::move(_tasks);
    _tasks.clear();
    for (auto task = tasks.rbegin(); task != tasks.rend(); ++task) (*task)->remove();
}

platform::core::Value Quest::statisticsArgs() const {
    platform::core::Value args = platform::core::Value::object();
    args.set("quest_id", _questAsset->id().value_or(""));
    args.set("case_id", _caseName);
    return args;
}

// The statistics case is a local object that lives to the end of the method, so the start items,
// the state change and both notifications fall within it. The current state is not checked: the
// caller decides when a quest may start.
void Quest::startQuest() {
    Statistics::Case started(StatisticsEvent("quest_start", statisticsArgs()));
    giveRepeatedStartItems();
    _record->setState(QuestState::IN_PROGRESS.name());
    const std::shared_ptr<Quest> self = shared_from_this();
    _ntfSectionChanged->dispatch(SectionEvent(EventType::QUEST, EventStatus::STARTED), self);
    _ntfStarted->dispatch(self);
}

void Quest::completeQuest() {
    // The state test is what keeps rewards from being paid twice. The state is also written before
    // the rewards and notifications below, so a listener that calls this method again returns
    // here.
    if (!_allTasks.triggerValue() || isCompleted()) return;
    const std::shared_ptr<Quest> self = shared_from_this();
    {
        Statistics::Case completed(StatisticsEvent("quest_complete", statisticsArgs()));
        takeRepeatedStartItems();
        if (const auto& unlock = _questAsset->questUnlockItem())
            for (const std::string& item : unlock->itemIds()) _items->lockItem(item, false);
        // Locking comes after unlocking, so an item named in both lists ends up locked.
        if (const auto& lock = _questAsset->questLockItem())
            for (const std::string& item : lock->itemIds()) _items->lockItem(item, true);
        _record->setState(QuestState::COMPLETED.name());
        payRewards();
        _ntfSectionChanged->dispatch(SectionEvent(EventType::QUEST, EventStatus::COMPLETED), self);
        _ntfCompleted->dispatch(self);
        _trigger.dispatch(this);
    }
    // Reached after the block above has closed the statistics case. Only the first entry of the
    // list is compared with this quest's id.
    if (_marathon && !_marathon->showAfterQuest().empty() &&
        _marathon->showAfterQuest().front() == _questAsset->id().value_or(""))
        if (_marathonWindow && _windowsList) _windowsList->addWindow(_marathonWindow->createMarathonWindow());
}

void Quest::rejectQuest() {
    for (const auto& task : _tasks) task->resetTask();
    _record->setQuestStartTime(0);
    _record->setState(QuestState::REJECTED.name());
}

// Zero amounts are skipped, but a negative one would be passed on, as the test is only for "not
// zero".
void Quest::payRewards() {
    // Whole numbers: a fraction is cut off, a text that is no number pays nothing.
    if (const int32_t money = platform::core::Value(_questAsset->questRewardMoney()).toInt32(); money != 0)
        _softCurrency->appendSoftCurrencyValue(money);
    if (const int32_t experience = platform::core::Value(_questAsset->questRewardExp()).toInt32();
        experience != 0)
        _experience->appendExperience(experience);
    for (const QuestAsset::QuestReward& reward : _questAsset->questRewards())
        _items->addItem(reward.name, reward.count);
}

// The empty text also covers missing settings and a configured room without an item. A non-empty
// answer therefore proves that the settings exist, which the giving code relies on.
std::string Quest::repeatedStartItem(const RepeatedQuestAsset& quest) const {
    const std::string room = quest.room();
    if (!_repeatedConfigs || !_repeatedConfigs->hasRoom(room)) return {};
    return _repeatedConfigs->getItemByRoom(room).value_or("");
}

void Quest::giveRepeatedStartItems() {
    const auto* repeated = dynamic_cast<const RepeatedQuestAsset*>(_questAsset.get());
    if (!repeated) return;
    const std::string item = repeatedStartItem(*repeated);
    // The item is given only to a player who holds none: with a configured count of 5, someone
    // holding 2 stays at 2, so starting again does not pile items up.
    if (item.empty() || _items->getItemCount(item) > 0) return;
    _items->addItem(item, _repeatedConfigs->getCountByRoom(repeated->room()));
}

// Takes the whole held count, not just what the start gave: a player holding 7 after a start that
// gave 5 loses all 7. The collection item is then added even if none were held, but only when the
// room is configured.
void Quest::takeRepeatedStartItems() {
    const auto* repeated = dynamic_cast<const RepeatedQuestAsset*>(_questAsset.get());
    if (!repeated || !_repeatedConfigs || !_repeatedConfigs->hasRoom(repeated->room())) return;
    const std::string item = repeatedStartItem(*repeated);
    if (!item.empty())
        if (const int32_t held = _items->getItemCount(item); held > 0) _items->removeItem(item, held);
    if (const std::string collected = repeated->collectionItem(); !collected.empty())
        _items->addItem(collected, 1);
}

const QuestState& Quest::state() const {
    // Before registration the record pointer is still null, so the state can be asked at any time.
    if (!_record || !_record->isExists()) return QuestState::NOT_EXISTS;
    return QuestState::parse(_record->state());
}

bool Quest::isCompleted() const {
    // States are compared by address, which works because each one is a single shared constant.
    return &state() == &QuestState::COMPLETED;
}

bool Quest::isRejected() const {
    return &state() == &QuestState::REJECTED;
}

double Quest::questStartTime() const {
    return _record && _record->isExists() ? _record->questStartTime() : 0;
}

std::vector<std::shared_ptr<QuestTaskAsset>> Quest::tasksAssets() const {
    std::vector<std::shared_ptr<QuestTaskAsset>> out;
    // A quest without a task list gives an empty result, and records of another type are skipped.
    if (const auto& list = _questAsset->tasks())
        for (const auto& record : list->list())
            if (auto task = std::dynamic_pointer_cast<QuestTaskAsset>(record)) out.push_back(std::move(task));
    return out;
}

// The kind comes from the asset's class, and derived classes match too, so several of these tests
// can be true for one quest.
bool Quest::isSideQuest() const {
    return dynamic_cast<const SideQuestAsset*>(_questAsset.get()) != nullptr;
}
bool Quest::isRepeatedQuest() const {
    return dynamic_cast<const RepeatedQuestAsset*>(_questAsset.get()) != nullptr;
}
bool Quest::isDailyQuest() const {
    return dynamic_cast<const DailyQuestAsset*>(_questAsset.get()) != nullptr;
}
bool Quest::isCharacterQuest() const {
    return dynamic_cast<const CharacterQuestAsset*>(_questAsset.get()) != nullptr;
}

}  // namespace game
