#pragma once

#include <cstdint>
#include <memory>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "game/utils/components/Component.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class Buffs;
class DataStorage;
class NtfBuffAdded;
class NtfBuffRemoved;
class NtfUserProfileHealthChanged;
class NtfUserProfileHealthMaxChanged;
class PlayerProfileAsset;
class UserLevel;
class UserProfileTableRecord;

// The player's energy, in the profile record, its maximum (grown by level, capped, then
// raised by "max_energy" buffs) and the time left until the next point. Every write of
// the energy sends NtfUserProfileHealthChanged and announces "health"; a change of the
// maximum sends NtfUserProfileHealthMaxChanged and announces "healthMax".
class UserHealth : public Component, public INotifyPropertyChanged {
public:
    static constexpr int32_t MAX_ENERGY_LIMIT = 9999;
    // The maximum by level never passes this; buffs raise it further.
    static constexpr int32_t LEVEL_MAX_CAP = 480;

    void inject(platform::mvc::Injector& in);
    void postConstruct();
    void destroyComponent() override;

    int32_t health() const;
    void setHealth(int32_t value);
    int32_t healthMax() const;
    double remainingTime() const { return _remainingTime; }
    void setRemainingTime(double value);

    // Never past MAX_ENERGY_LIMIT.
    void append(int32_t value);
    // Up to the maximum; an energy already above it stays.
    void appedToMaxFlask(int32_t count);
    void resetToMaxHealth();
    // Not bounded: callers test the energy first.
    void spendHealth(int32_t value);

    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

private:
    std::shared_ptr<UserProfileTableRecord> record() const;
    void announceMax();

    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<PlayerProfileAsset> _playerProfile;
    std::shared_ptr<UserLevel> _userLevel;
    std::shared_ptr<Buffs> _buffs;
    std::shared_ptr<NtfUserProfileHealthChanged> _healthChanged;
    std::shared_ptr<NtfUserProfileHealthMaxChanged> _maxChanged;
    std::shared_ptr<NtfBuffAdded> _buffAdded;
    std::shared_ptr<NtfBuffRemoved> _buffRemoved;
    platform::mvc::ScopedConnection _addedConnection;
    platform::mvc::ScopedConnection _removedConnection;
    platform::mvc::ScopedConnection _levelConnection;
    double _remainingTime = 0;
    int32_t _lastMax = 0;
    PropertyChangedSignal _propertyChanged;
};

}  // namespace game
