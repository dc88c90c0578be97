#pragma once

#include "game/model/profile/ProfileCurrencyValue.h"

namespace game {

// The player's soft currency, in the profile record.
class UserSoftCurrencyValue : public ProfileCurrencyValue {
public:
    UserSoftCurrencyValue();

    int32_t softCurrencyValue() const { return balance(); }
    // Each writes balance +/- value (a negative spend is refused), then announces "softCurrencyValue" with
    // the new balance.
    void appendSoftCurrencyValue(int32_t value) { add(value); }
    void spendSoftCurrencyValue(int32_t value) { spend(value); }
};

}  // namespace game
