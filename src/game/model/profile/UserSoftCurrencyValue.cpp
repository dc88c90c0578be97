#include "game/model/profile/UserSoftCurrencyValue.h"

#include "game/asset/common/settings/PlayerProfileAsset.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"
#include "game/model/profile/ProfileRecordSource.h"

namespace game {

void UserSoftCurrencyValue::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _playerProfile);
}

void UserSoftCurrencyValue::postConstruct() {
    if (softCurrencyValue() == -1) record()->setSoftCurrencyValue(_playerProfile->softCurrency());
}

std::shared_ptr<UserProfileTableRecord> UserSoftCurrencyValue::record() const {
    return std::static_pointer_cast<UserProfileTableRecord>(_dataStorage->getRecord(ProfileRecordSource()));
}

int32_t UserSoftCurrencyValue::softCurrencyValue() const {
    return record()->softCurrencyValue();
}

void UserSoftCurrencyValue::appendSoftCurrencyValue(int32_t value) {
    write(softCurrencyValue() + value);
}

void UserSoftCurrencyValue::spendSoftCurrencyValue(int32_t value) {
    write(softCurrencyValue() - value);
}

void UserSoftCurrencyValue::write(int32_t value) {
    record()->setSoftCurrencyValue(value);
    _propertyChanged.dispatch(this, "softCurrencyValue", platform::core::Value(value));
}

}  // namespace game
