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

// One currency balance of the player. It keeps no copy: every read goes to the profile
// record, so an amount the server's progress writes there is seen at once. Spending is
// not bounded here; buyers test the balance first. A balance never passes the 32 bits of
// its column: a sum beyond them is held at the edge (see profileSum).
class ProfileCurrencyValue : public Component, public INotifyPropertyChanged {
public:
    // Where a currency lives: the property it announces, its record field, its start value.
    struct Fields {
        const char* property;
        int32_t (UserProfileTableRecord::*read)() const;
        void (UserProfileTableRecord::*write)(int32_t);
        int32_t (PlayerProfileAsset::*start)() const;
    };

    void inject(platform::mvc::Injector& in);
    // A balance never given its start value (-1) takes the profile section's.
    void postConstruct();
    void destroyComponent() override {}

    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

protected:
    explicit ProfileCurrencyValue(const Fields& fields) : _fields(fields) {}
    int32_t balance() const;
    // Writes balance + delta, then announces the property with the new balance.
    void add(int64_t delta);
    // As `add` of -value; a negative value would add, and is refused.
    void spend(int32_t value);

private:
    std::shared_ptr<UserProfileTableRecord> record() const;

    Fields _fields;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<PlayerProfileAsset> _playerProfile;
    PropertyChangedSignal _propertyChanged;
};

}  // namespace game
