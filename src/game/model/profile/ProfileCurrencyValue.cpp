/*
 * Implements a currency balance once for several currencies: the member pointers in Fields choose
 * which record getter, record setter and start value are used. add is the common path for changes,
 * and spend passes its amount there negated.
 */
#include "game/model/profile/ProfileCurrencyValue.h"

#include "game/asset/common/settings/PlayerProfileAsset.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"
#include "game/model/profile/ProfileRecordSource.h"
#include "game/model/profile/ProfileSum.h"
#include "platform/core/Log.h"

namespace game {

void ProfileCurrencyValue::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _playerProfile);
}

void ProfileCurrencyValue::postConstruct() {
    // Written straight to the record and not through add, so taking the start value announces no
    // property change.
    if (balance() == -1) ((*record()).*_fields.write)(((*_playerProfile).*_fields.start)());
}

std::shared_ptr<UserProfileTableRecord> ProfileCurrencyValue::record() const {
    return std::static_pointer_cast<UserProfileTableRecord>(_dataStorage->getRecord(ProfileRecordSource()));
}

int32_t ProfileCurrencyValue::balance() const {
    return ((*record()).*_fields.read)();
}

void ProfileCurrencyValue::add(int64_t delta) {
    const int32_t value = profileSum(balance(), delta, _fields.property);
    ((*record()).*_fields.write)(value);
    // Announces the amount actually stored: adding 100 to 2147483640 announces 2147483647.
    _propertyChanged.dispatch(this, _fields.property, platform::core::Value(value));
}

void ProfileCurrencyValue::spend(int32_t value) {
    if (value < 0) {
        platform::core::Log::error(std::string("profile: a spend of ") + std::to_string(value) + " " +
                                   _fields.property + " is refused");
        return;
    }
    add(-static_cast<int64_t>(value));
}

}  // namespace game
