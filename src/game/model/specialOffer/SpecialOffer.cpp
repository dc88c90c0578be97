/*
 * Moves one offer between fresh, running and ended by writing the start and end times of its
 * stored record, and tells its owner through the change signal. The checks report that the offer
 * could start; the run itself begins when activate() is called. inject() has to come first, since
 * the later steps read the record and the clock it fills. A run closes through end(), either
 * because its time is used up or because its item was credited, and the end time written there is
 * what the cooldown is counted from.
 */
#include "game/model/specialOffer/SpecialOffer.h"

#include <string>

#include "game/asset/common/specialOffer/SpecialOfferAsset.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/QuestTableRecord.h"
#include "game/model/dataStorage/table/SpecialOfferTableRecord.h"
#include "game/model/dataStorage/table/UserMetricsTableRecord.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/notify/NtfPlayRoomSkillLevelUp.h"
#include "game/notify/NtfQuestCompleted.h"
#include "game/utils/FillIfMapped.h"
#include "platform/core/Clock.h"

namespace game {

using platform::core::Value;

namespace {

// The stored quest record a start-up check reads: table "quest", the case and the quest.
class QuestRecordSource : public DataSource {
public:
    QuestRecordSource(std::string caseId, std::string questId)
        : _caseId(std::move(caseId)), _questId(std::move(questId)) {}
    const DataTableType& dataStorageTable() const override { return DataTableType::QUEST; }
    std::vector<Value> dataStorageLocation() const override { return {_caseId, _questId}; }

private:
    std::string _caseId;
    std::string _questId;
};

Value offerArgs(const std::string& id) {
    Value args = Value::object();
    args.set("offer_id", id);
    return args;
}

}  // namespace

SpecialOffer::SpecialOffer(std::shared_ptr<SpecialOfferAsset> asset) : _asset(std::move(asset)) {}

SpecialOffer::~SpecialOffer() = default;

// The data storage and the clock are used unchecked and must be mapped. The notifications and the
// metrics may stay null, so each use of them tests first; without one, the offer cannot open or be
// bought by that route.
void SpecialOffer::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _clock);
    fillIfMapped(in, _questCompleted);
    fillIfMapped(in, _skillLevelUp);
    fillIfMapped(in, _addInAppItem);
    fillIfMapped(in, _metrics);
    _record = std::static_pointer_cast<SpecialOfferTableRecord>(_dataStorage->getRecord(*this));
    _record->createRecord();
}

const DataTableType& SpecialOffer::dataStorageTable() const {
    return DataTableType::SPECIAL_OFFER;
}

std::vector<Value> SpecialOffer::dataStorageLocation() const {
    return {name()};
}

std::string SpecialOffer::name() const {
    return _asset && _asset->name() ? *_asset->name() : std::string();
}

double SpecialOffer::now() const {
    return static_cast<double>(_clock->nowMs());
}

bool SpecialOffer::isFresh() const {
    return _record->start_time() <= 0 && _record->end_time() <= 0;
}

// Milliseconds left, zero or less once the time is used up. Started at 1000 with a duration of
// 5000, the offer has 2000 left at 4000. The result has meaning only while start_time holds a real
// moment.
double SpecialOffer::remainingTime() const {
    return _record->start_time() + static_cast<double>(_asset->duration()) - now();
}

double SpecialOffer::cooldown() const {
    return static_cast<double>(_record->buyed() ? _asset->showAfterPurchase() : _asset->showAfterTime());
}

// The end_time test keeps out fresh offers (0) and running ones (-1), for which restartTime()
// would give a meaningless figure.
bool SpecialOffer::canRestart() const {
    return cooldown() != SpecialOfferAsset::NEVER && _record->end_time() > 0;
}

// Ended at 10000 with a cooldown of 3000, this gives 1000 at 12000 and 0 at 13000, when
// checkForRestart() lets the offer through.
double SpecialOffer::restartTime() const {
    return _record->end_time() + cooldown() - now();
}

// The prefix alone is no case name: in "case_.4" the dot stands at index 5, so the whole text
// becomes a quest of the default case. So does "case_2.", which has nothing after its dot.
std::pair<std::string, std::string> SpecialOffer::questOf(const std::string& value) {
    const size_t dot = value.find('.');
    if (dot != std::string::npos && dot + 1 < value.size() && value.rfind("case_", 0) == 0 && dot > 5)
        return {value.substr(0, dot), value.substr(dot + 1)};
    return {DEFAULT_CASE, value};
}

// Needs the offer to be owned by a shared_ptr, otherwise shared_from_this() throws; it therefore
// cannot be called from the constructor.
void SpecialOffer::report(const char* reason) {
    // The manager may drop the last other owner while it answers.
    const auto self = shared_from_this();
    _changed.dispatch(self, reason);
}

void SpecialOffer::checkForResume() {
    if (_record->start_time() <= 0) return;
    if (remainingTime() > 0) {
        // The running flag is not part of the record, so it is rebuilt here from the stored start
        // time, before listeners are told.
        _active = true;
        listenForCredit();
        report(RESUME);
    } else {
        // Ran out while the game was closed: it ends now, which starts its cooldown.
        end(nullptr);
    }
}

bool SpecialOffer::questRecordCompleted(const std::pair<std::string, std::string>& quest) const {
    // The cast is unchecked: the table named by QuestRecordSource and the record type used here
    // have to change together.
    const auto record = std::static_pointer_cast<QuestTableRecord>(
        _dataStorage->getRecord(QuestRecordSource(quest.first, quest.second)));
    return record->isExists() && record->state() == "completed";
}

// Quest and payment offers first look at what is already stored, because an event that happened in
// an earlier session will not be sent again. Only then do they listen. An event type without a
// branch here gets neither a report nor a listener.
void SpecialOffer::checkForActivate() {
    if (!isFresh()) return;
    const std::string& type = _asset->openEventType();
    const std::string value = _asset->openEventValue().value_or("");
    if (type == SpecialOfferAsset::OPEN_TYPE_QUEST) {
        const auto quest = questOf(value);
        if (questRecordCompleted(quest)) {
            report(ACTIVATE);
            return;
        }
        if (!_questCompleted) return;
        _openListener = _questCompleted->add([this, quest](const std::shared_ptr<Quest>& completed) {
            const auto location = completed ? completed->location() : std::vector<std::string>{};
            if (location.size() != 2 || location[0] != quest.first || location[1] != quest.second) return;
            _openListener.reset();
            report(ACTIVATE);
        });
    } else if (type == SpecialOfferAsset::OPEN_TYPE_LOCA_LEVEL_UP) {
        if (!_skillLevelUp) return;
        int32_t level = 0;
        try {
            // An empty, non-numeric or out-of-range text throws, and the offer then gets no
            // listener. stoi reads leading digits only, so "5x" counts as 5.
            level = std::stoi(value);
        } catch (const std::exception&) {
            return;  // a level that is no number is never reached
        }
        _openListener = _skillLevelUp->add([this, level](const std::shared_ptr<PlayRoomProfile>& room) {
            // The level has to match exactly: an offer set for 5 ignores a room that reports 6.
            if (!room || room->skillLevel() != level) return;
            _openListener.reset();
            report(ACTIVATE);
        });
    } else if (type == SpecialOfferAsset::OPEN_TYPE_PAYMENT) {
        if (_metrics && _metrics->hasPurchase()) {
            report(ACTIVATE);
            return;
        }
        if (!_addInAppItem) return;
        _openListener = _addInAppItem->add([this](const Value&) {
            _openListener.reset();
            report(ACTIVATE);
        });
    }
}

void SpecialOffer::checkForRestart() {
    if (!_active && canRestart() && restartTime() <= 0) report(ACTIVATE);
}

void SpecialOffer::updateTimer() {
    if (_active) {
        if (remainingTime() <= 0) end(StatisticsEventType::SPECIAL_OFFER_ENDED);
        return;
    }
    checkForRestart();
}

// Writing -1 as the end time marks the run as open and clears the end of an earlier run, so
// canRestart() stays false while it lasts.
void SpecialOffer::activate() {
    {
        const Statistics::Case started(StatisticsEvent(StatisticsEventType::SPECIAL_OFFER_STARTED,
                                                       offerArgs(_asset->sku().value_or(""))));
        _record->setStart_time(now());
        _record->setEnd_time(-1);
        _active = true;
    }
    listenForCredit();
}

// The inner block destroys the statistics case once the record is written and before report()
// runs, because the manager may start another offer, with a case of its own, while it handles
// "deactivate".
void SpecialOffer::end(const char* statisticsCase) {
    {
        std::unique_ptr<Statistics::Case> ended;
        if (statisticsCase)
            ended = std::make_unique<Statistics::Case>(StatisticsEvent(statisticsCase, offerArgs(name())));
        _record->setStart_time(-1);
        _record->setEnd_time(now());
        _active = false;
    }
    _creditListener.reset();
    report(DEACTIVATE);
}

void SpecialOffer::listenForCredit() {
    if (_addInAppItem)
        _creditListener = _addInAppItem->add([this](const Value& record) { onCredit(record); });
}

void SpecialOffer::onCredit(const Value& record) {
    // An offer without an item id ignores every credit and can end only by time.
    if (!_active || !_asset->itemId() || record.get("item_id").toText() != *_asset->itemId()) return;
    {
        const Statistics::Case bought(
            StatisticsEvent(StatisticsEventType::SPECIAL_OFFER_BUYED, offerArgs(name())));
        // Set before end(), so whoever reacts to "deactivate" already sees the after-purchase
        // cooldown.
        _record->setBuyed(true);
    }
    end(nullptr);
}

void SpecialOffer::resetByServer(const Value& order) {
    const Value date = order.get("reset_date");
    double dateMs = 0;
    if (date.isNumber()) {
        dateMs = date.toNumber();
    } else {
        try {
            dateMs = std::stod(date.toText());
        } catch (const std::exception&) {
            return;  // an order without a moment is none
        }
    }
    const std::string requirement = order.get("reset_requirements").toText();
    // An unknown requirement matches nothing and the order is ignored. "paid" also fails when no
    // metrics are mapped.
    if (requirement == "all" || (requirement == "paid" && _metrics && _metrics->hasPurchase()) ||
        (requirement == "offer_buyed" && _record->buyed()) ||
        (requirement == "offer_not_buyed" && !_record->buyed()))
        reset(dateMs);
}

void SpecialOffer::reset(double dateMs) {
    // Orders older than the stored moment are ignored: an offer that ended at 5000 is reset by the
    // date 6000 but not by 4000. With end_time back at 0 the cooldown no longer applies and the
    // opening condition counts again.
    if (!_active && _record->end_time() < dateMs) {
        const Statistics::Case reseted(
            StatisticsEvent(StatisticsEventType::SPECIAL_OFFER_RESETED, offerArgs(name())));
        _record->setStart_time(0);
        _record->setEnd_time(0);
    } else if (_active && _record->start_time() < dateMs) {
        const Statistics::Case reseted(
            StatisticsEvent(StatisticsEventType::SPECIAL_OFFER_RESETED, offerArgs(name())));
        // Moving the start to now also stops a repeated order. Started at 1000 and reset at 3000
        // by the date 2000, the offer ignores that same date next time, since 3000 is not below
        // 2000.
        _record->setStart_time(now());
    }
}

void SpecialOffer::remove() {
    _openListener.reset();
    _creditListener.reset();
    _changed.removeAll();
}

}  // namespace game
