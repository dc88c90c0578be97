#include "game/model/snetchen/Snetchen.h"

#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/common/snetchen/SnetchenAsset.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/SnetchenTableRecord.h"
#include "game/notify/NtfQuestCompleted.h"
#include "game/notify/NtfQuestStarted.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/NewMath.h"

namespace game {

Snetchen::Snetchen(std::shared_ptr<SnetchenAsset> snetchenAsset) : _snetchenAsset(std::move(snetchenAsset)) {}

Snetchen::~Snetchen() = default;

void Snetchen::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _ntfQuestStarted, _ntfQuestCompleted);
    fillIfMapped(in, _caseProfile);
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
    _record = std::static_pointer_cast<SnetchenTableRecord>(_dataStorage->getRecord(*this));
    _record->createRecord();
    _listening.push_back(
        _ntfQuestStarted->add([this](const std::shared_ptr<Quest>& quest) { onQuest(quest, false); }));
    _listening.push_back(
        _ntfQuestCompleted->add([this](const std::shared_ptr<Quest>& quest) { onQuest(quest, true); }));
    catchUp();
}

void Snetchen::catchUp() {
    // The quest that opens the point may have started, or ended, while no map was shown.
    if (!_caseProfile || !_snetchenAsset || active()) return;
    const EventParams& trigger = _snetchenAsset->eventParams();
    if (&trigger.event() != &EventType::QUEST || !trigger.targetID()) return;
    const bool onCompletion = &trigger.status() == &EventStatus::COMPLETED;
    if (!onCompletion && &trigger.status() != &EventStatus::STARTED) return;
    for (const auto& quest : _caseProfile->questAssets()) {
        if (!quest || !quest->id() || NewMath::compareQuestsId(*quest->id(), *trigger.targetID()) != 0)
            continue;
        const bool completed = _caseProfile->isQuestCompleted(*quest);
        if (completed || (!onCompletion && _caseProfile->isQuestInProgress(*quest))) setActive(true);
        return;
    }
}

void Snetchen::remove() {
    _listening.clear();
    _propertyChanged.removeAll();
    _record.reset();
}

bool Snetchen::active() const {
    return _record && _record->active();
}

void Snetchen::setActive(bool value) {
    if (!_record || _record->active() == value) return;
    _record->setActive(value);
    _propertyChanged.dispatch(this, ACTIVE, platform::core::Value(value));
}

void Snetchen::onQuest(const std::shared_ptr<Quest>& quest, bool completed) {
    if (!quest || !_snetchenAsset || quest->isSideQuest()) return;
    const EventParams& trigger = _snetchenAsset->eventParams();
    if (&trigger.event() != &EventType::QUEST) return;
    if (&trigger.status() != (completed ? &EventStatus::COMPLETED : &EventStatus::STARTED)) return;
    const std::vector<std::string> path = quest->location();
    // The quest's path starts with its case.
    if (!trigger.targetID() || path.size() < 2 || NewMath::compareQuestsId(path[1], *trigger.targetID()) != 0)
        return;
    setActive(true);
}

}  // namespace game
