#include "game/model/profile/UserHardCurrencyValue.h"

#include "game/asset/common/settings/PlayerProfileAsset.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"
#include "game/model/profile/ProfileRecordSource.h"

namespace game {

void UserHardCurrencyValue::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _playerProfile);
}

void UserHardCurrencyValue::postConstruct() {
    if (hardCurrencyValue() == -1) record()->setHardCurrencyValue(_playerProfile->hardCurrency());
}

std::shared_ptr<UserProfileTableRecord> UserHardCurrencyValue::record() const {
    return std::static_pointer_cast<UserProfileTableRecord>(_dataStorage->getRecord(ProfileRecordSource()));
}

int32_t UserHardCurrencyValue::hardCurrencyValue() const {
    return record()->hardCurrencyValue();
}

void UserHardCurrencyValue::appendHardCurrencyValue(int32_t value) {
    write(hardCurrencyValue() + value);
}

void UserHardCurrencyValue::spendHardCurrencyValue(int32_t value) {
    write(hardCurrencyValue() - value);
}

void UserHardCurrencyValue::write(int32_t value) {
    record()->setHardCurrencyValue(value);
    _propertyChanged.dispatch(this, "hardCurrencyValue", platform::core::Value(value));
}

}  // namespace game
