/*
 * Keeps the player's level in the profile record and caches the experience needed to leave it; the
 * cache must be refreshed after each level change, before listeners are told.
 */
#include "game/model/profile/UserLevel.h"

#include <algorithm>
#include <limits>

#include "game/asset/common/levels/UserLevelingAsset.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"
#include "game/model/profile/ProfileRecordSource.h"
#include "game/model/profile/ProfileSum.h"
#include "game/notify/NtfUserLevelChanged.h"

namespace game {

void UserLevel::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _userLevelingAsset, _levelChanged);
}

std::shared_ptr<UserProfileTableRecord> UserLevel::record() const {
    return std::static_pointer_cast<UserProfileTableRecord>(_dataStorage->getRecord(ProfileRecordSource()));
}

int32_t UserLevel::level() const {
    return record()->level();
}

// The table's 64-bit value is cut at the int32_t maximum, so a very high level gives 2147483647
// instead of wrapping to a negative number.
int32_t UserLevel::getExperienceForLevel(int32_t level) const {
    const int64_t needed = _userLevelingAsset->getExperienceForLevel(level);
    return static_cast<int32_t>(std::min<int64_t>(needed, std::numeric_limits<int32_t>::max()));
}

void UserLevel::setExp() {
    _experienceNextLevel = getExperienceForLevel(level());
}

void UserLevel::appendLevel() {
    const int32_t next = profileSum(level(), 1, "level");
    record()->setLevel(next);
    // Comes before the dispatches, so that a listener to "level" already reads the experience for
    // the new level.
    setExp();
    _propertyChanged.dispatch(this, "level", platform::core::Value(next));
    _propertyChanged.dispatch(this, "experienceNextLevel", platform::core::Value(_experienceNextLevel));
    _levelChanged->dispatch(shared_from_this());
}

}  // namespace game
