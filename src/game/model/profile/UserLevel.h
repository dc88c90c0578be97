#pragma once

#include <cstdint>
#include <memory>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "game/utils/components/Component.h"
#include "platform/mvc/Injector.h"

namespace game {

class DataStorage;
class NtfUserLevelChanged;
class UserLevelingAsset;
class UserProfileTableRecord;

// The player's level, in the profile record, and the experience that leaves it (cached,
// recomputed by `setExp`).
class UserLevel : public Component,
                  public INotifyPropertyChanged,
                  public std::enable_shared_from_this<UserLevel> {
public:
    void inject(platform::mvc::Injector& in);
    void postConstruct() { setExp(); }
    void destroyComponent() override {}

    int32_t level() const;
    // Experience counts from 0 inside each level.
    int32_t experienceCurrentLevel() const { return 0; }
    int32_t experienceNextLevel() const { return _experienceNextLevel; }
    // The table's row within the table (-1 for a missing row); past it, a step of
    // "experienceAfterLastLevel" more for each further level.
    int32_t getExperienceForLevel(int32_t level) const;
    void setExp();
    // Level + 1, the cache for the new level, "level" and "experienceNextLevel"
    // announced, then NtfUserLevelChanged.
    void appendLevel();

    const std::shared_ptr<UserLevelingAsset>& userLevelingAsset() const { return _userLevelingAsset; }
    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

private:
    std::shared_ptr<UserProfileTableRecord> record() const;

    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<UserLevelingAsset> _userLevelingAsset;
    std::shared_ptr<NtfUserLevelChanged> _levelChanged;
    int32_t _experienceNextLevel = 0;
    PropertyChangedSignal _propertyChanged;
};

}  // namespace game
