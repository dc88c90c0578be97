#pragma once

#include "game/model/profile/ProfileCurrencyValue.h"

namespace game {

// The player's hard currency, in the profile record.
class UserHardCurrencyValue : public ProfileCurrencyValue {
public:
    UserHardCurrencyValue();

    int32_t hardCurrencyValue() const { return balance(); }
    // Each writes balance +/- value (a negative spend is refused), then announces "hardCurrencyValue" with
    // the new balance.
    void appendHardCurrencyValue(int32_t value) { add(value); }
    void spendHardCurrencyValue(int32_t value) { spend(value); }
};

}  // namespace game
