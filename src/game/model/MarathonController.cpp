/*
 * Works out where the player stands in the reward chain from two stored values, the day and the
 * moment, compared with the device clock. The state is derived on each call and not kept, so a
 * change to the record or the clock shows at once. Collecting, resuming and resetting write those
 * two values back through the same setters. The rewards come from the common assets, and without
 * them the chain reads as empty.
 */
#include "game/model/MarathonController.h"

#include "game/model/assets/CommonAssets.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/time/LocalCalendar.h"
#include "platform/core/Clock.h"

namespace game {

void MarathonController::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _clock, _commonAssets, _items);
}

const DataTableType& MarathonController::dataStorageTable() const {
    return DataTableType::USER_PROFILE;
}

// Read each time: a progress reload replaces the record.
std::shared_ptr<UserProfileTableRecord> MarathonController::record() const {
    // The cast is unchecked and holds because dataStorageTable() names USER_PROFILE; the two must
    // change together.
    return std::static_pointer_cast<UserProfileTableRecord>(_dataStorage->getRecord(*this));
}

int32_t MarathonController::rewardDay() const {
    return record()->rewardDay();
}

void MarathonController::setRewardDay(int32_t value) {
    record()->setRewardDay(value);
}

double MarathonController::rewardDate() const {
    return record()->rewardDate();
}

void MarathonController::setRewardDate(double epochMs) {
    record()->setRewardDate(epochMs);
}

int64_t MarathonController::currentDate() const {
    return _clock->nowMs();
}

// Strictly before now: at the very millisecond of the stored moment the player still waits.
bool MarathonController::checkRewardTime() const {
    return rewardDate() < static_cast<double>(currentDate());
}

// With day 3 stored, this gives 2 while waiting and 3 once the moment has passed. With day 1
// stored, waiting gives 0.
int32_t MarathonController::currentDay() const {
    return checkRewardTime() ? rewardDay() : rewardDay() - 1;
}

// A moment of Monday 10:00 is compared on Tuesday 09:00 with Monday 09:00 and holds; on Tuesday
// 11:00 it is compared with Monday 11:00 and the chain is broken.
bool MarathonController::isChainBreaked() const {
    return rewardDate() < static_cast<double>(sameMinuteInDays(*_clock, -1));
}

std::shared_ptr<MarathonAsset> MarathonController::marathon() const {
    return _commonAssets->marathonAsset();
}

int32_t MarathonController::resumeCost() const {
    const auto asset = marathon();
    return asset ? asset->resumeCost() : 0;
}

// Days count from 1 and the list from 0: of 7 rewards, day 7 reads entry 6, while 0 and 8 give
// null. The pointer doesn't own the entry, and the local hold on the asset ends here, so it is for
// use at once.
const MarathonDayAsset* MarathonController::dayOf(int32_t index) const {
    const auto asset = marathon();
    const int32_t day = index == -1 ? rewardDay() : index;
    if (!asset || day < 1 || static_cast<size_t>(day) > asset->rewards().size()) return nullptr;
    return &asset->rewards()[static_cast<size_t>(day) - 1];
}

std::string MarathonController::getReward(int32_t index) const {
    const MarathonDayAsset* day = dayOf(index);
    return day ? day->item : "";
}

std::string MarathonController::getRewardCount(int32_t index) const {
    const MarathonDayAsset* day = dayOf(index);
    return std::to_string(day ? day->count : 0);
}

void MarathonController::collect() {
    // Named so that it lives to the end of the method, around the item and both record writes.
    const Statistics::Case taken(
        StatisticsEvent(StatisticsEventType::MARATHON_TAKE_REWARD, platform::core::Value::object()));
    // A day the chain no longer has (a shorter section) pays nothing and starts it again.
    if (const MarathonDayAsset* day = dayOf(-1)) _items->addItem(day->item, day->count);
    // The reward is paid before the record moves on, because dayOf(-1) reads the stored day.
    setRewardDate(static_cast<double>(sameMinuteInDays(*_clock, 1)));
    const auto asset = marathon();
    const int32_t days = asset ? static_cast<int32_t>(asset->rewards().size()) : 0;
    const int32_t day = rewardDay();
    // With 7 days, 6 becomes 7 and 7 becomes 1; a stored 9, or an empty chain, also gives 1.
    setRewardDay(day >= 1 && day < days ? day + 1 : 1);
}

// The stored day stays as it is. A moment of now is later than yesterday's minute, so the chain no
// longer counts as broken.
void MarathonController::resumeProgress() {
    setRewardDate(static_cast<double>(currentDate()));
}

void MarathonController::resetProgress() {
    setRewardDay(1);
    resumeProgress();
}

}  // namespace game
