/*
 * Manages the player's energy, stored in the profile record, and its maximum, which is computed on
 * demand from level and buffs. Changes to the amount go through setHealth, which writes and then
 * notifies. Buff and level events lead to announceMax, which compares the fresh maximum with
 * _lastMax to decide whether to send the change notification.
 */
#include "game/model/profile/UserHealth.h"

#include <algorithm>

#include "game/asset/common/settings/PlayerProfileAsset.h"
#include "game/model/buffs/BuffTypes.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"
#include "game/model/profile/ProfileRecordSource.h"
#include "game/model/profile/ProfileSum.h"
#include "game/model/profile/UserLevel.h"
#include "game/notify/NtfBuffAdded.h"
#include "game/notify/NtfBuffRemoved.h"
#include "game/notify/NtfUserProfileHealthChanged.h"
#include "game/notify/NtfUserProfileHealthMaxChanged.h"

namespace game {

using platform::core::Value;

void UserHealth::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _playerProfile, _userLevel, _buffs, _healthChanged, _maxChanged, _buffAdded,
            _buffRemoved);
}

void UserHealth::postConstruct() {
    _addedConnection = _buffAdded->add([this](const std::shared_ptr<Buff>&) { announceMax(); });
    _removedConnection = _buffRemoved->add([this](const std::shared_ptr<Buff>&) { announceMax(); });
    // -1 marks energy that was never set; it starts at the profile's base health, without level or
    // buff additions.
    if (health() == -1) setHealth(_playerProfile->health());
    _levelConnection = _userLevel->propertyChangedSignal().add(
        [this](INotifyPropertyChanged*, const std::string&, const Value&) { announceMax(); });
    // Sets the baseline for later comparisons without announcing it, so the first buff or level
    // event reports a change only if the maximum really moved.
    _lastMax = healthMax();
}

void UserHealth::destroyComponent() {
    // The handlers capture this, so they are disconnected before the component goes away.
    _addedConnection.reset();
    _removedConnection.reset();
    _levelConnection.reset();
}

std::shared_ptr<UserProfileTableRecord> UserHealth::record() const {
    return std::static_pointer_cast<UserProfileTableRecord>(_dataStorage->getRecord(ProfileRecordSource()));
}

int32_t UserHealth::health() const {
    return record()->health();
}

void UserHealth::setHealth(int32_t value) {
    // Read before the write, because the notification carries both the old and the new amount.
    const int32_t previous = health();
    record()->setHealth(value);
    _healthChanged->dispatch(previous, value);
    _propertyChanged.dispatch(this, "health", Value(value));
}

// H + B × (L − 1), capped, then raised by the summed "max_energy" percent and cut.
int32_t UserHealth::healthMax() const {
    const int64_t byLevel = static_cast<int64_t>(_playerProfile->health()) +
                            static_cast<int64_t>(_playerProfile->healthByLevel()) * (_userLevel->level() - 1);
    const int64_t base = std::min<int64_t>(byLevel, LEVEL_MAX_CAP);
    const double power = _buffs->getPower(BuffTypes::MAX_ENERGY);
    // With health 20, 2 per level, level 6 and the cap not reached, the base is 30; a power of 25
    // makes 37.5, cut to 37.
    return static_cast<int32_t>(static_cast<double>(base) + static_cast<double>(base) * (power / 100));
}

void UserHealth::announceMax() {
    const int32_t max = healthMax();
    // _lastMax is updated before anything is dispatched, so a handler that leads back here
    // compares with the new maximum.
    const int32_t previous = std::exchange(_lastMax, max);
    _propertyChanged.dispatch(this, "healthMax", Value(max));
    if (previous != max) _maxChanged->dispatch(previous, max);
}

void UserHealth::setRemainingTime(double value) {
    _remainingTime = std::max(value, 0.0);
    _propertyChanged.dispatch(this, "remainingTime", Value(_remainingTime));
}

void UserHealth::append(int32_t value) {
    // Energy never rises past its ceiling; that cut is no fault and is not logged.
    const int64_t sum = static_cast<int64_t>(health()) + value;
    // The ceiling is tested on the 64-bit sum, which leaves profileSum to hold and log only a sum
    // that is too low.
    setHealth(sum > MAX_ENERGY_LIMIT ? MAX_ENERGY_LIMIT : profileSum(health(), value, "energy"));
}

void UserHealth::appedToMaxFlask(int32_t count) {
    // With a maximum of 30, energy 25 plus 3 becomes 28, and plus 5 or more becomes 30. Energy
    // already at 35 stays there, since resetToMaxHealth only raises.
    if (static_cast<int64_t>(health()) + count < healthMax())
        append(count);
    else
        resetToMaxHealth();
}

void UserHealth::resetToMaxHealth() {
    const int32_t max = healthMax();
    if (health() < max) setHealth(max);
}

void UserHealth::spendHealth(int32_t value) {
    // Widened before the sign is turned, as the lowest 32-bit value has no positive counterpart in
    // 32 bits.
    setHealth(profileSum(health(), -static_cast<int64_t>(value), "energy"));
}

}  // namespace game
