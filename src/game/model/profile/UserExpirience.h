#pragma once

#include <cstdint>
#include <memory>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "game/utils/components/Component.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class DataStorage;
class NtfUserExperienceChanged;
class UserLevel;
class UserProfileTableRecord;

// The experience gathered inside the current level, in the profile record. Every write
// announces "experience" and "percentExperience" and then sends NtfUserExperienceChanged,
// which runs the level check.
class UserExpirience : public Component,
                       public INotifyPropertyChanged,
                       public std::enable_shared_from_this<UserExpirience> {
public:
    void inject(platform::mvc::Injector& in);
    // The server's progress may replace the stored level before the player is ready: the
    // level's cache is recomputed then, once.
    void postConstruct();
    void destroyComponent() override { _playerReady.reset(); }

    int32_t experience() const;
    void setExperience(int32_t value);
    void appendExperience(int32_t value);
    // Experience over the next level's, as a whole percent, cut (199 of 200 is 99); a
    // level that needs nothing is full.
    int32_t percentExperience() const;
    void updateExp();

    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

private:
    std::shared_ptr<UserProfileTableRecord> record() const;

    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<UserLevel> _userLevel;
    std::shared_ptr<NtfUserExperienceChanged> _experienceChanged;
    platform::mvc::ScopedConnection _playerReady;
    PropertyChangedSignal _propertyChanged;
};

}  // namespace game
