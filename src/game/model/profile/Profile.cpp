/*
 * Brings up the player's profile on top of one stored record. postConstruct fetches or creates the
 * record, maps it in the injector, stamps the start time and then has the container build the
 * listed components; close undoes the components and the mapping. inject must come first, since
 * the other steps use the injector, storage and clock it sets.
 */
#include "game/model/profile/Profile.h"

#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"
#include "game/model/profile/UserExpirience.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/profile/UserHealthRecoveryTimer.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/time/AppTimer.h"
#include "platform/core/Clock.h"

namespace game {

void Profile::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_dataStorage, _clock);
}

const DataTableType& Profile::dataStorageTable() const {
    return DataTableType::USER_PROFILE;
}

// The energy components come second (health) and sixth (its recovery timer) in this list.
void Profile::receiveComponentsList(std::vector<ComponentInfo>& list) {
    // UserLevel stands before UserHealth and UserExpirience, which both have it injected.
    list.push_back(ComponentInfo::of<UserLevel>());
    list.push_back(ComponentInfo::of<UserHealth>());
    list.push_back(ComponentInfo::of<UserExpirience>());
    list.push_back(ComponentInfo::of<UserSoftCurrencyValue>());
    list.push_back(ComponentInfo::of<UserHardCurrencyValue>());
    list.push_back(ComponentInfo::of<UserHealthRecoveryTimer>());
    list.push_back(ComponentInfo::of<AppTimer>());
}

void Profile::postConstruct() {
    // This local lives until the method returns, so record creation, the time stamp and the
    // building of components all fall within it.
    const Statistics::Case init(
        StatisticsEvent(StatisticsEventType::PROFILE_INIT, platform::core::Value::object()));
    const auto record = std::static_pointer_cast<UserProfileTableRecord>(_dataStorage->getRecord(*this));
    if (!record->isExists()) record->createRecord();
    // A mapping left by an earlier start is removed first, so the injector hands out the record
    // fetched now.
    if (_injector->hasMapping<UserProfileTableRecord>()) _injector->unmap<UserProfileTableRecord>();
    _injector->map<UserProfileTableRecord>().toValue(record);
    // Read before the next line overwrites it; in the other order previousOnline() would give the
    // time of this start.
    _previousOnline = record->lastOnline();
    record->setLastOnline(static_cast<double>(_clock->nowMs()));
    initContainer();
}

bool Profile::needTutor() const {
    return std::static_pointer_cast<UserProfileTableRecord>(_dataStorage->getRecord(*this))->needTutor();
}

void Profile::setNeedTutor(bool value) {
    std::static_pointer_cast<UserProfileTableRecord>(_dataStorage->getRecord(*this))->setNeedTutor(value);
}

void Profile::close() {
    // Components go first, while the record they may rely on is still mapped.
    destoryContainer();
    if (_injector->hasMapping<UserProfileTableRecord>()) _injector->unmap<UserProfileTableRecord>();
}

}  // namespace game
