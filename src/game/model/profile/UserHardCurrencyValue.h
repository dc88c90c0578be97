#pragma once

#include <cstdint>
#include <memory>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "game/utils/components/Component.h"
#include "platform/mvc/Injector.h"

namespace game {

class DataStorage;
class PlayerProfileAsset;
class UserProfileTableRecord;

// The player's hard currency. It keeps no copy: every read goes to the profile record,
// so an amount the server's progress writes there is seen at once. Spending is not
// bounded here; buyers test the balance first.
class UserHardCurrencyValue : public Component, public INotifyPropertyChanged {
public:
    void inject(platform::mvc::Injector& in);
    // A balance never given its start value (-1) takes the profile section's.
    void postConstruct();
    void destroyComponent() override {}

    int32_t hardCurrencyValue() const;
    // Each writes balance +/- value, then announces "hardCurrencyValue" with the new balance.
    void appendHardCurrencyValue(int32_t value);
    void spendHardCurrencyValue(int32_t value);

    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

private:
    std::shared_ptr<UserProfileTableRecord> record() const;
    void write(int32_t value);

    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<PlayerProfileAsset> _playerProfile;
    PropertyChangedSignal _propertyChanged;
};

}  // namespace game
