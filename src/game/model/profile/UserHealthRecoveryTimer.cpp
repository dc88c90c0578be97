/*
 * Gives one energy point per period while the energy is below its maximum, and makes up for time
 * spent away. Changes of the energy, its maximum or the regeneration buffs lead to evaluate, which
 * sets a trigger; the trigger starts a period as an event on the game timer. When that event
 * completes, a point is added and the trigger is set anew for the next period. The start time in
 * the profile record links one run to the next, and 0 there means that no period is pending.
 */
#include "game/model/profile/UserHealthRecoveryTimer.h"

#include <algorithm>
#include <cmath>

#include "game/APIDataBase/ErrorReportSender.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/asset/common/settings/PlayerProfileAsset.h"
#include "game/model/NativeRoot.h"
#include "game/model/buffs/Buff.h"
#include "game/model/buffs/BuffTypes.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"
#include "game/model/profile/ProfileRecordSource.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/time/GameTimer.h"
#include "game/model/time/GameTimerEvent.h"
#include "game/model/time/GameTimerImp.h"
#include "game/notify/NtfBuffAdded.h"
#include "game/notify/NtfBuffRemoved.h"
#include "game/notify/NtfUserProfileHealthChanged.h"
#include "game/notify/NtfUserProfileHealthMaxChanged.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/NativeStage.h"

namespace game {

using platform::core::Value;

namespace {

// The one key carries two meanings: the points gained in the two catch-up cases, the current
// energy in the two timer cases.
Value recoveryArgs(int32_t value) {
    Value args = Value::object();
    args.set(UserHealthRecoveryTimer::RECOVERY_ARG, value);
    return args;
}

}  // namespace

void UserHealthRecoveryTimer::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_health, _gameTimer, _dataStorage, _playerProfile, _buffs, _clock, _healthChanged, _maxChanged,
            _buffAdded, _buffRemoved);
}

// The order matters: the catch-up reads the stored start before a new period can overwrite it, and
// the trigger's listener and the period length must be there before the first evaluate, which may
// start a period at once.
void UserHealthRecoveryTimer::postConstruct() {
    catchUpAtStart();
    _triggerConnection = _trigger.triggerSignal().add([this](ITrigger*) { onTrigger(); });
    _periodLength = static_cast<double>(recoveryTime());
    _healthConnection = _healthChanged->add([this](int, int) { evaluate(); });
    _maxConnection = _maxChanged->add([this](int, int) { evaluate(); });
    _readyConnection = ServerAPI::playerReadySignal().add([this] { evaluate(); });
    evaluate();
    _addedConnection = _buffAdded->add([this](const std::shared_ptr<Buff>& buff) { onBuff(buff, true); });
    _removedConnection =
        _buffRemoved->add([this](const std::shared_ptr<Buff>& buff) { onBuff(buff, false); });
    // Walks a copy, since onBuff changes the energy and its listeners may touch the list. Buffs
    // already present go the same way as new ones, so an active regeneration buff shortens the
    // period from here on.
    for (const auto& buff : std::vector<std::shared_ptr<Buff>>(_buffs->buffs())) onBuff(buff, true);
    hookActivation();
}

void UserHealthRecoveryTimer::destroyComponent() {
    _triggerConnection.reset();
    _healthConnection.reset();
    _maxConnection.reset();
    _readyConnection.reset();
    _addedConnection.reset();
    _removedConnection.reset();
    _activateListener = {};
    _deactivateListener = {};
    // Handlers already given to timer events were guarded by the old life, so they turn into
    // no-ops.
    _life.renew();
}

// The native stage outlives every context; a run without a game root (a test) calls the
// two handlers itself.
void UserHealthRecoveryTimer::hookActivation() {
    NativeRoot* root = NativeRoot::instance();
    if (!root) return;
    platform::display::NativeStage& stage = root->nativeStage();
    _deactivateListener = stage.addScopedEventListener(platform::display::NativeStage::DEACTIVATE,
                                                       [this](platform::display::Event&) { onDeactivate(); });
    _activateListener = stage.addScopedEventListener(platform::display::NativeStage::ACTIVATE,
                                                     [this](platform::display::Event&) { onActivate(); });
}

// The cast is unchecked: ProfileRecordSource must name a record of this very type.
std::shared_ptr<UserProfileTableRecord> UserHealthRecoveryTimer::record() const {
    return std::static_pointer_cast<UserProfileTableRecord>(_dataStorage->getRecord(ProfileRecordSource()));
}

int64_t UserHealthRecoveryTimer::recoveryTime() const {
    return _playerProfile->healthPointRecoveryTime();
}

// Whole seconds away over whole seconds a period, rounded half up; a period of 0 adds
// nothing.
int32_t UserHealthRecoveryTimer::pointsFor(double elapsedMs) const {
    // With a recovery time of 180000 ms the period is 180 s: 179 s away give 0 points, 450 s give
    // a ratio of 2.5 and so 3 points. The configured period counts here, without the regeneration
    // buffs. The bound of 1e9 keeps the cast to int32_t in range.
    const auto seconds = static_cast<int64_t>(std::trunc(elapsedMs / 1000));
    const int64_t period = recoveryTime() / 1000;
    if (period <= 0 || seconds <= 0) return 0;
    const double ratio = static_cast<double>(seconds) / static_cast<double>(period);
    if (ratio < 1) return 0;
    return static_cast<int32_t>(std::min(std::floor(ratio + 0.5), 1e9));
}

// The periods counted here are not replayed by the chain: the stored start moves past
// them (never past now), or is cleared at the maximum.
void UserHealthRecoveryTimer::catchUpAtStart() {
    const auto profile = record();
    const double start = profile->healthTimerStartTime();
    // Written as a negation so that a NaN start is turned away along with 0 and negative ones.
    if (!(start > 0)) return;
    const auto now = static_cast<double>(_clock->nowMs());
    const int32_t points = pointsFor(now - start);
    // The stored start is left alone here, so startPeriod resumes the period with the time already
    // served.
    if (points == 0) return;
    const Statistics::Case open(
        StatisticsEvent(StatisticsEventType::OFFLINE_APPEND_HEALTH, recoveryArgs(points)));
    _health->appedToMaxFlask(points);
    // A full energy needs no pending period; the next loss of energy then starts one from its own
    // moment.
    if (_health->health() >= _health->healthMax()) {
        profile->setHealthTimerStartTime(0);
        return;
    }
    // The stored start moves by whole seconds, as the catch-up counts them.
    const int64_t wholeSeconds = recoveryTime() / 1000;
    const auto period = static_cast<double>(wholeSeconds * 1000);
    // Rounding up can carry the start past the present: 3 points of 180 s for 450 s away would put
    // it 90 s ahead, and the minimum holds it at now.
    profile->setHealthTimerStartTime(std::min(start + static_cast<double>(points) * period, now));
}

void UserHealthRecoveryTimer::onDeactivate() {
    _deactivatedAt = static_cast<double>(_clock->nowMs());
}

void UserHealthRecoveryTimer::onActivate() {
    if (!(_deactivatedAt > 0)) return;
    // The stamp is cleared while it is read, so a second activation without a deactivation between
    // adds nothing.
    const double away = static_cast<double>(_clock->nowMs()) - std::exchange(_deactivatedAt, 0.0);
    const int32_t points = pointsFor(away);
    if (points == 0) return;
    const Statistics::Case open(
        StatisticsEvent(StatisticsEventType::FOCUS_APPEND_HEALTH, recoveryArgs(points)));
    _health->appedToMaxFlask(points);
}

void UserHealthRecoveryTimer::evaluate() {
    _trigger.setTriggerValue(_health->health() < _health->healthMax());
}

void UserHealthRecoveryTimer::onTrigger() {
    if (_trigger.triggerValue()) startPeriods();
}

// A period that ends inside its own registration asks for the next one from within;
// that start waits for this loop instead of nesting.
void UserHealthRecoveryTimer::startPeriods() {
    // Registering an event can complete it at once, which leads back here through onPeriodComplete
    // and the trigger.
    if (_starting) {
        _startAgain = true;
        return;
    }
    _starting = true;
    do {
        _startAgain = false;
        // The flag is cleared before the start, so that a request made during it is seen by the
        // loop test. The trigger is tested too, as that period may have filled the energy.
        startPeriod();
    } while (_startAgain && _trigger.triggerValue());
    _starting = false;
}

void UserHealthRecoveryTimer::startPeriod() {
    const auto profile = record();
    const double stored = profile->healthTimerStartTime();
    // A stored start resumes the pending period, even one begun in an earlier run; otherwise the
    // period begins now.
    const double start = stored > 0 ? stored : static_cast<double>(_clock->nowMs());
    // The length is fixed for this event; a buff that comes later changes the next period.
    const auto event =
        std::make_shared<GameTimerEvent>(DateImmt(start), _periodLength, GameTimerImp::HEALTH_EVENT);
    event->addCompleteHandler(_life.guard([this](const std::shared_ptr<GameTimerEvent>& done, bool success) {
        onPeriodComplete(done, success);
    }));
    event->addUpdateHandler(_life.guard([this](const std::shared_ptr<GameTimerEvent>&, double remaining) {
        _health->setRemainingTime(remaining);
    }));
    {
        const Statistics::Case changed(
            StatisticsEvent(StatisticsEventType::TIMER_START_CHANGED, recoveryArgs(_health->health())));
        // Must come before registerEvent: a period that completes inside the registration moves or
        // clears the stored start, and a later write would undo that.
        profile->setHealthTimerStartTime(start);
    }
    _gameTimer->registerEvent(event);
}

// Adds the point, settles where the next period starts, then asks for it. A period that did not
// succeed leaves everything as it is.
void UserHealthRecoveryTimer::onPeriodComplete(const std::shared_ptr<GameTimerEvent>& event, bool success) {
    if (!success) return;
    try {
        {
            const Statistics::Case append(
                StatisticsEvent(StatisticsEventType::TIMER_APPEND_HEALTH, recoveryArgs(_health->health())));
            _health->appedToMaxFlask(1);
            const auto profile = record();
            // A period that ended by the last time online is followed by one that starts at its
            // end, so the chain walks through the past. With start 1000000, duration 180000 and
            // last online 1500000, the next start is 1180000. Past that time, or at full energy,
            // the start is cleared and a further period would begin at the current time.
            if (event->completeTime() <= profile->lastOnline() && _health->health() < _health->healthMax())
                profile->setHealthTimerStartTime(profile->healthTimerStartTime() + event->duration());
            else
                profile->setHealthTimerStartTime(0);
        }
        // Still true while the energy is short, the trigger goes through false so that evaluate
        // raises it again. This happens after the inner block, when the case for the point is
        // closed and the start is stored.
        _trigger.setTriggerValue(false);
        evaluate();
    } catch (const platform::core::Error& e) {
        report("Error", e.message(), e.stackTrace());
    } catch (const std::exception& e) {
        report("Error", e.what(), "");
    }
}

void UserHealthRecoveryTimer::report(const std::string& name, const std::string& message,
                                     const std::string& stack) {
    const std::string text = "UserHealthRecoveryTimer problem\n" + name + " : " + message + "\n" + stack;
    platform::core::Log::error(text);
    // The log gets every problem; the sender is used just where the context maps one, so contexts
    // without it still work.
    if (_injector && _injector->hasMapping<ErrorReportSender>())
        _injector->getInstance<ErrorReportSender>()->sendReport(text);
}

void UserHealthRecoveryTimer::updatePeriodLength() {
    // The buff's power counts in seconds: 180000 ms with a power of 30 gives 150000 ms.
    _periodLength = static_cast<double>(recoveryTime()) - _buffs->getPower(BuffTypes::ENERGY_REGEN) * 1000;
}

// Energy given by a buff is given once, when the buff starts: a buff brought back at a
// restart gives none again.
void UserHealthRecoveryTimer::onBuff(const std::shared_ptr<Buff>& buff, bool added) {
    const std::string& type = buff->type();
    // Regeneration buffs are handled on both start and end, restored ones included, because the
    // length is computed afresh each time and not added up.
    if (type == BuffTypes::ENERGY_REGEN) {
        updatePeriodLength();
        evaluate();
        return;
    }
    if (!added || buff->restored()) return;
    if (type == BuffTypes::ENERGY_RECOVER)
        _health->append(static_cast<int32_t>(buff->power()));
    else if (type == BuffTypes::FULL_ENERGY_RECOVERY)
        _health->resetToMaxHealth();
}

}  // namespace game
