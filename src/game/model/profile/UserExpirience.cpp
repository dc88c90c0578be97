/*
 * Reads and writes experience in the profile record and works out progress against the threshold
 * held by UserLevel. Changes pass through setExperience, so appended amounts are announced like
 * direct writes.
 */
#include "game/model/profile/UserExpirience.h"

#include <cmath>

#include "game/APIDataBase/ServerAPI.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"
#include "game/model/profile/ProfileRecordSource.h"
#include "game/model/profile/ProfileSum.h"
#include "game/model/profile/UserLevel.h"
#include "game/notify/NtfUserExperienceChanged.h"

namespace game {

void UserExpirience::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _userLevel, _experienceChanged);
}

void UserExpirience::postConstruct() {
    // The handler captures this; destroyComponent drops the connection so that it cannot run for a
    // destroyed component.
    _playerReady = ServerAPI::playerReadySignal().addOnce([this] { updateExp(); });
}

std::shared_ptr<UserProfileTableRecord> UserExpirience::record() const {
    return std::static_pointer_cast<UserProfileTableRecord>(_dataStorage->getRecord(ProfileRecordSource()));
}

int32_t UserExpirience::experience() const {
    return record()->experience();
}

void UserExpirience::setExperience(int32_t value) {
    record()->setExperience(value);
    _propertyChanged.dispatch(this, "experience", platform::core::Value(value));
    _propertyChanged.dispatch(this, "percentExperience", platform::core::Value(percentExperience()));
    // Sent last, once the record is written and both properties are announced, so the level check
    // works on the new value.
    _experienceChanged->dispatch(shared_from_this());
}

void UserExpirience::appendExperience(int32_t value) {
    setExperience(profileSum(experience(), value, "experience"));
}

int32_t UserExpirience::percentExperience() const {
    const int32_t next = _userLevel->experienceNextLevel();
    // Also keeps the division below from meeting zero.
    if (next <= 0) return 100;
    // Multiplied as a double, since experience times 100 can pass 32 bits; 50 of 120 gives 41.
    return static_cast<int32_t>(std::trunc(static_cast<double>(experience()) * 100 / next));
}

void UserExpirience::updateExp() {
    _userLevel->setExp();
}

}  // namespace game
