/*
 * Ties the shared balance logic to the hard-currency record field, start value and property name;
 * reading, adding and spending all run in the base class.
 */
#include "game/model/profile/UserHardCurrencyValue.h"

#include "game/asset/common/settings/PlayerProfileAsset.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"

namespace game {

UserHardCurrencyValue::UserHardCurrencyValue()
    : ProfileCurrencyValue({"hardCurrencyValue", &UserProfileTableRecord::hardCurrencyValue,
                            &UserProfileTableRecord::setHardCurrencyValue,
                            &PlayerProfileAsset::hardCurrency}) {}

}  // namespace game
