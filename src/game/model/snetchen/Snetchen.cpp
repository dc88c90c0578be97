/*
 * Keeps one active flag in a stored record and switches it as quests start and complete. A story
 * quest at or past the asset's trigger turns the flag on, and so does a repeated quest whose room
 * is assigned to this id. When that repeated quest completes, the trigger is looked up again to
 * decide whether the flag stays on. `register_()` needs the injected members and must run first,
 * because without the record `activate` does nothing and `active()` is false. Changes go through
 * `activate`, which stores the value and then tells the listeners.
 */
#include "game/model/snetchen/Snetchen.h"

#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/common/sideQuests/RepeatedQuestAsset.h"
#include "game/asset/common/sideQuests/RepeatedQuestConfigs.h"
#include "game/asset/common/snetchen/SnetchenAsset.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/CasesList.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/SnetchenTableRecord.h"
#include "game/notify/NtfQuestCompleted.h"
#include "game/notify/NtfQuestStarted.h"
#include "game/utils/FillIfMapped.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"

namespace game {

namespace {

// The trigger's quest name: the first element of its target path.
std::string triggerQuest(const SnetchenAsset& asset) {
    const auto location = asset.eventParams().location();
    if (!location.empty()) return location.front();
    return asset.eventParams().targetID().value_or("");
}

}  // namespace

// Turns a quest name into a number that sorts by case, then by quest: "2.5" gives 2.05 and "2.10"
// gives 2.10, so the tenth quest follows the fifth. A name without a point belongs to case 1, so
// "7" gives 1.07. Quest numbers must stay below 100, or they run into the next case. An empty part
// gives NaN, which fails each `<=` comparison made with it.
double Snetchen::questNumber(std::string_view name) {
    const auto number = [](std::string_view text) {
        return text.empty() ? std::numeric_limits<double>::quiet_NaN()
                            : platform::core::Value::textToNumber(text);
    };
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return 1 + number(name) / 100;
    return number(name.substr(0, dot)) + number(name.substr(dot + 1)) / 100;
}

Snetchen::Snetchen(std::shared_ptr<SnetchenAsset> snetchenAsset) : _snetchenAsset(std::move(snetchenAsset)) {}

Snetchen::~Snetchen() = default;

void Snetchen::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _ntfQuestStarted, _ntfQuestCompleted);
    // These three may stay null. Without the case profile there is no catching up, without the
    // configs no repeated quest counts as this one's, and without the cases list `triggerHolds`
    // throws.
    fillIfMapped(in, _caseProfile);
    fillIfMapped(in, _casesList);
    fillIfMapped(in, _repeatedConfigs);
}

const DataTableType& Snetchen::dataStorageTable() const {
    return DataTableType::SNETCHEN;
}

std::vector<platform::core::Value> Snetchen::dataStorageLocation() const {
    return {id()};
}

std::string Snetchen::id() const {
    return _snetchenAsset && _snetchenAsset->id() ? *_snetchenAsset->id() : std::string();
}

void Snetchen::register_() {
    // Fetched before anything listens, since the handlers and `catchUp` read and write the flag
    // through it.
    _record = std::static_pointer_cast<SnetchenTableRecord>(_dataStorage->getRecord(*this));
    _record->createRecord();
    _listening.push_back(
        _ntfQuestStarted->add([this](const std::shared_ptr<Quest>& quest) { onQuestStarted(quest); }));
    _listening.push_back(
        _ntfQuestCompleted->add([this](const std::shared_ptr<Quest>& quest) { onQuestCompleted(quest); }));
    catchUp();
}

void Snetchen::catchUp() {
    // A story quest at or past the trigger may have started, or ended, while no map was shown.
    if (!_caseProfile || !_snetchenAsset || active()) return;
    const bool onCompletion = triggerIs(COMPLETED);
    if (!onCompletion && !triggerIs(STARTED)) return;
    const double trigger = questNumber(triggerQuest(*_snetchenAsset));
    for (const auto& quest : _caseProfile->questAssets()) {
        // Negated so that a NaN on either side skips the quest; `trigger > number` would let it
        // through.
        if (!quest || !quest->id() || !(trigger <= questNumber(*quest->id()))) continue;
        // A completed quest satisfies both kinds of trigger, one in progress just the STARTED
        // kind. With the trigger at "1.3" (1.03), quest "1.5" (1.05) in progress activates a
        // STARTED trigger but not a COMPLETED one.
        if (_caseProfile->isQuestCompleted(*quest) ||
            (!onCompletion && _caseProfile->isQuestInProgress(*quest))) {
            activate(true);
            return;
        }
    }
}

void Snetchen::remove() {
    _listening.clear();
    _propertyChanged.removeAll();
    // From here `active()` is false, while the stored flag keeps its value.
    _record.reset();
}

bool Snetchen::active() const {
    return _record && _record->active();
}

void Snetchen::activate(bool value) {
    // An unchanged value is neither stored nor announced, so callers may repeat themselves freely.
    if (!_record || _record->active() == value) return;
    _record->setActive(value);
    _propertyChanged.dispatch(this, ACTIVE, platform::core::Value(value));
}

bool Snetchen::isMyRepeatedQuest(const Quest& quest) const {
    const auto* repeated = dynamic_cast<const RepeatedQuestAsset*>(quest.questAsset().get());
    if (!repeated || !_repeatedConfigs) return false;
    const std::string room = repeated->room();
    if (!_repeatedConfigs->hasRoom(room)) return false;
    const auto point = _repeatedConfigs->getSnetchenByRoom(room);
    return point && *point == id();
}

// The event type is compared by address, the status by name. The asset must be set; the handlers
// and `catchUp` check that first.
bool Snetchen::triggerIs(const std::string& status) const {
    const EventParams& trigger = _snetchenAsset->eventParams();
    return &trigger.event() == &EventType::QUEST && trigger.status().name() == status;
}

bool Snetchen::reachesTrigger(const Quest& quest) const {
    const std::vector<std::string> path = quest.location();
    // The quest's path is its case, then its name within the case.
    if (path.size() < 2) return false;
    return questNumber(triggerQuest(*_snetchenAsset)) <= questNumber(path[1]);
}

// Looks for the quest with exactly the trigger's name, not a later one, and the first match
// decides. Throws when there are no cases or none has that quest, so the caller can tell this from
// a plain no.
bool Snetchen::triggerHolds() const {
    if (!_casesList) throw std::runtime_error("no cases are loaded");
    const std::string name = triggerQuest(*_snetchenAsset);
    for (const auto& profile : _casesList->casesProfiles()) {
        for (const auto& quest : profile->questAssets()) {
            if (!quest || quest->id() != name) continue;
            if (triggerIs(COMPLETED)) return profile->isQuestCompleted(*quest);
            if (triggerIs(STARTED)) return profile->isQuestInProgress(*quest);
            return false;
        }
    }
    throw std::runtime_error("no case has the quest \"" + name + "\"");
}

void Snetchen::onQuestStarted(const std::shared_ptr<Quest>& quest) {
    if (!quest || !_snetchenAsset) return;
    if (quest->isRepeatedQuest()) {
        if (isMyRepeatedQuest(*quest)) activate(true);
        return;
    }
    if (quest->isSideQuest() || !triggerIs(STARTED)) return;
    // `|| active()` keeps an open point open: a quest before the trigger gives false and must not
    // close it.
    activate(reachesTrigger(*quest) || active());
}

void Snetchen::onQuestCompleted(const std::shared_ptr<Quest>& quest) {
    if (!quest || !_snetchenAsset) return;
    if (quest->isRepeatedQuest()) {
        if (!isMyRepeatedQuest(*quest)) return;
        // Stays false when the lookup throws, so an unreadable trigger closes the point.
        bool holds = false;
        try {
            holds = triggerHolds();
        } catch (const std::exception& e) {
            platform::core::Log::warning("exchange point " + id() +
                                         " closes: its trigger cannot be read: " + e.what());
        }
        activate(holds);
        return;
    }
    if (quest->isSideQuest() || !triggerIs(COMPLETED)) return;
    activate(reachesTrigger(*quest) || active());
}

}  // namespace game
