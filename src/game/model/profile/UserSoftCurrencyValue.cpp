/*
 * Binds the general currency class to the soft currency by naming its property, its record getter
 * and setter, and its settings field.
 */
#include "game/model/profile/UserSoftCurrencyValue.h"

#include "game/asset/common/settings/PlayerProfileAsset.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"

namespace game {

UserSoftCurrencyValue::UserSoftCurrencyValue()
    : ProfileCurrencyValue({"softCurrencyValue", &UserProfileTableRecord::softCurrencyValue,
                            &UserProfileTableRecord::setSoftCurrencyValue,
                            &PlayerProfileAsset::softCurrency}) {}

}  // namespace game
