#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/utils/components/Component.h"
#include "game/utils/trigger/Trigger.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Clock;
}

namespace game {

class Buff;
class Buffs;
class DataStorage;
class GameTimer;
class GameTimerEvent;
class NtfBuffAdded;
class NtfBuffRemoved;
class NtfUserProfileHealthChanged;
class NtfUserProfileHealthMaxChanged;
class PlayerProfileAsset;
class UserHealth;
class UserProfileTableRecord;

// Energy regeneration: while the energy is below its maximum, one point per period, as a
// chain of "timer_append_health" events on the game clock whose start is kept in
// "health_timer_start", so that a restart resumes the pending period. Time spent away
// (before a start, or while the application was in the background) is caught up by
// formula, in whole periods.
class UserHealthRecoveryTimer : public Component {
public:
    static constexpr const char* RECOVERY_ARG = "user_health_recovery";

    void inject(platform::mvc::Injector& in);
    void postConstruct();
    void destroyComponent() override;

    // The configured period in ms, without buffs.
    int64_t recoveryTime() const;
    // The period that the next start takes, buffs included.
    double periodLength() const { return _periodLength; }
    // True while the energy is below its maximum.
    const ITrigger& active() const { return _trigger; }

    // The application went to the background, and came back: the time between is caught
    // up in the case "focus_append_health".
    void onDeactivate();
    void onActivate();

private:
    std::shared_ptr<UserProfileTableRecord> record() const;
    // The points that `elapsedMs` away gives.
    int32_t pointsFor(double elapsedMs) const;
    void catchUpAtStart();
    void evaluate();
    void onTrigger();
    void startPeriods();
    void startPeriod();
    void onPeriodComplete(const std::shared_ptr<GameTimerEvent>& event, bool success);
    void onBuff(const std::shared_ptr<Buff>& buff, bool added);
    void updatePeriodLength();
    void report(const std::string& name, const std::string& message, const std::string& stack);
    void hookActivation();

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<UserHealth> _health;
    std::shared_ptr<GameTimer> _gameTimer;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<PlayerProfileAsset> _playerProfile;
    std::shared_ptr<Buffs> _buffs;
    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<NtfUserProfileHealthChanged> _healthChanged;
    std::shared_ptr<NtfUserProfileHealthMaxChanged> _maxChanged;
    std::shared_ptr<NtfBuffAdded> _buffAdded;
    std::shared_ptr<NtfBuffRemoved> _buffRemoved;

    Trigger _trigger;
    double _periodLength = 0;
    double _deactivatedAt = 0;
    // Periods that end inside their own start are chained here, not nested.
    bool _starting = false;
    bool _startAgain = false;
    platform::mvc::ScopedConnection _triggerConnection;
    platform::mvc::ScopedConnection _healthConnection;
    platform::mvc::ScopedConnection _maxConnection;
    platform::mvc::ScopedConnection _readyConnection;
    platform::mvc::ScopedConnection _addedConnection;
    platform::mvc::ScopedConnection _removedConnection;
    platform::display::ScopedEventListener _activateListener;
    platform::display::ScopedEventListener _deactivateListener;
    // Clock events and activation calls that come after the component has gone do nothing.
    platform::core::Liveness _life;
};

}  // namespace game
