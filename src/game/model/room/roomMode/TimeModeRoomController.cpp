/*
 * Runs a room against a countdown and decides what happens when it runs out. The juggler drives
 * advanceTime, which lowers _timeLess; the score object reads the same value through
 * displayedTime, and that read also sends the warning level and steps the laser hint. Below zero
 * the play is paused behind the time-over window, whose answer comes back as a notification: a
 * continue adds seconds, a refusal ends the play as failed. The rewarded video allowance lives in
 * the local store and so outlasts the controller, while the continue price and the watched flag
 * belong to one controller. inject must come before register_, and the countdown joins the juggler
 * only from start.
 */
#include "game/model/room/roomMode/TimeModeRoomController.h"

#include <algorithm>
#include <cmath>

#include "game/GlobalConst.h"
#include "game/asset/common/cases/QuestTaskRoomAsset.h"
#include "game/asset/common/room/RoomAdSettings.h"
#include "game/model/buffs/BuffTypes.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/room/IGameModeRequire.h"
#include "game/model/room/PlayRoomCompleteParams.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/RoomWindows.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfAnimatePowerUp.h"
#include "game/notify/NtfClearRoomEffects.h"
#include "game/notify/NtfOverTimePowerUPActivated.h"
#include "game/notify/NtfOverTimeWindow.h"
#include "game/notify/NtfPlayRoomAnomalyAnimate.h"
#include "game/notify/NtfRoomMissClick.h"
#include "game/notify/NtfRoomTimeWarning.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/display/Juggler.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

using platform::core::Value;

namespace {

constexpr const char* START_TIME = "start_time";
constexpr const char* CURRENT_COUNT = "current_count";
constexpr const char* LASER = "laser";

// A start time of -1 means that no video has been counted in this period yet; the first one
// watched replaces it with the clock's time.
Value freshRoomAd() {
    Value record = Value::object();
    record.set(START_TIME, -1);
    record.set(CURRENT_COUNT, 0);
    return record;
}

}  // namespace

// The base gets a copy of the pointer rather than a move, because the profile is read again for
// the starting time.
TimeModeRoomController::TimeModeRoomController(std::shared_ptr<PlayRoomProfile> profile)
    : DefaultRoomController(profile), _timeLess(profile->minimalTime()) {}

TimeModeRoomController::~TimeModeRoomController() = default;

void TimeModeRoomController::inject(platform::mvc::Injector& in) {
    DefaultRoomController::inject(in);
    in.fill(_clock, _ntfTimeWarning, _ntfOverTimeWindow, _ntfMissClick, _ntfOverTime, _ntfAnimatePowerUp,
            _ntfAnomalyAnimate);
    // Buffs, hard currency and ad settings are optional: when the injector has no mapping the
    // pointer stays null, and each use below tests for it.
    if (in.hasMapping<Buffs>()) in.fill(_buffs);
    if (in.hasMapping<UserHardCurrencyValue>()) in.fill(_hardCurrency);
    if (in.hasMapping<RoomAdSettings>()) in.fill(_adSettings);
    if (store().get(ROOM_AD_KEY).isNullish()) {
        store().set(ROOM_AD_KEY, freshRoomAd());
        store().flush();
    }
}

// Opened on first use and kept, so inject, start and the ad checks all work on one store object.
platform::runtime::LocalStore& TimeModeRoomController::store() {
    if (!_store) _store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    return *_store;
}

void TimeModeRoomController::register_() {
    DefaultRoomController::register_();
    _onAnimatePowerUp =
        _ntfAnimatePowerUp->add([this](const std::string& name, bool on) { onAnimatePowerUp(name, on); });
    // The buff's power is added here and not in the constructor, since _buffs is filled only by
    // inject. It comes before the displayed time function is set, so the score never reads the
    // time without it.
    if (_buffs) _timeLess += _buffs->getPower(BuffTypes::HOG_TIME_INCREASE);
    score()->setDisplayedTimeFunction([this](int32_t) { return displayedTime(); });
    _onOverTimeWindow = _ntfOverTimeWindow->add([this](int result) { onOverTimeWindow(result); });
    _onMissClick = _ntfMissClick->add(
        [this](int seconds, const platform::display::Point& point) { punishment(seconds, point); });
    _onOverTime = _ntfOverTime->add([this](double seconds) { addBonusTime(seconds); });
}

// Undoes register_ and beginCountdown before the base is removed. The connections and the juggler
// entry lead back into this object, so they go first; clearing _counting lets a later
// beginCountdown join the juggler again.
void TimeModeRoomController::remove() {
    _onAnimatePowerUp.reset();
    _onOverTimeWindow.reset();
    _onOverTime.reset();
    _onMissClick.reset();
    if (auto* juggler = TweenAnimationUtils::currentJuggler()) juggler->remove(this);
    _counting = false;
    // The panels may read the score after the controller has gone (a start that failed).
    if (const auto& play = score()) play->setDisplayedTimeFunction([](int32_t time) { return time; });
    DefaultRoomController::remove();
}

void TimeModeRoomController::warn(int level) {
    _ntfTimeWarning->dispatch(level);
}

int32_t TimeModeRoomController::displayedTime() {
    // Under 20 s of a running room the rewarded video is asked for and the clock warns: 1
    // under 20 s, 2 under 10 s, -1 once the time is out; otherwise it shows no warning.
    const auto& play = score();
    // A paused room keeps level 0 even with little time left, and the level is sent on each read,
    // so a warning shown earlier is cleared by the next read.
    int level = 0;
    if (play && !play->paused() && _timeLess < 20) {
        if (windows()) windows()->requestAdContent();
        level = _timeLess <= 0 ? -1 : _timeLess < 10 ? 2 : 1;
    }
    warn(level);
    // The hint works in whole seconds, the score in milliseconds: with 12.345 s left the hint gets
    // 12 and the score 12345.
    if (_laserArmed) laserHintStep(static_cast<int32_t>(_timeLess));
    return static_cast<int32_t>(_timeLess * 1000);
}

void TimeModeRoomController::start() {
    DefaultRoomController::start();
    // The stored flag covers the whole game and not one room: once a hint dialog has ended, no
    // later start goes through the requirements again.
    if (store().get(MODE_CHECKED_KEY).isUndefined()) {
        store().set(MODE_CHECKED_KEY, false);
        store().flush();
    }
    if (!store().get(MODE_CHECKED_KEY).toBoolean()) {
        const std::string room = profile()->roomName();
        const std::string mode = profile()->gameMode().name();
        for (const auto& require : profile()->gameModeRequireList()) {
            const auto task = require->roomModeTaskAsset();
            // Only the first room of the task's list is compared, and below only the first of its
            // modes. A task without a room or a mode is passed over, as is one that already asks
            // for the mode being played.
            if (!task || task->roomList().empty() || task->roomList().front() != room) continue;
            const auto modes = task->modeList();
            if (modes.empty() || !modes.front() || modes.front()->name() == mode) continue;
            // The flag is set when the dialog ends, not when it opens, so a hint that was cut
            // short is offered again at a later start. The callback uses this object, hence the
            // life guard around it.
            const auto onEnd = [this] {
                store().set(MODE_CHECKED_KEY, true);
                store().flush();
                beginCountdown();
            };
            // When the dialog opens, start returns without a countdown, and onEnd begins it. When
            // it can't open, the flag stays false and the loop is left for the normal beginning
            // below.
            if (windows() && windows()->openDialog("game_mode_check_tutor", "replic_1", life().guard(onEnd)))
                return;
            platform::core::Log::info("room: no dialog windows, the mode hint of " + room + " is skipped");
            break;
        }
    }
    beginCountdown();
}

// The laser hint is armed on each call, but the juggler is joined just once until remove clears
// _counting.
void TimeModeRoomController::beginCountdown() {
    armLaserHint();
    if (_counting) return;
    _counting = true;
    if (auto* juggler = TweenAnimationUtils::currentJuggler())
        juggler->add(std::static_pointer_cast<TimeModeRoomController>(shared_from_this()));
}

// Without room windows the base's answer stands alone.
bool TimeModeRoomController::takesFinds() const {
    return DefaultRoomController::takesFinds() && !(windows() && windows()->timeOverOpen());
}

void TimeModeRoomController::advanceTime(double seconds) {
    const auto& play = score();
    // The pause set by showEndTimeWindow stops the ticks here, so the window isn't asked for again
    // while it waits.
    if (ended() || !play || play->paused() || play->freezed()) return;
    if (windows() && windows()->roomCompleteOpen()) return;
    // A tutorial dialog stops the clock but not the check below, so time already below zero still
    // ends the play.
    if (!windows() || !windows()->tutorialDialogShown()) _timeLess -= seconds;
    if (_timeLess < 0) {
        warn(0);
        showEndTimeWindow();
    }
}

void TimeModeRoomController::showEndTimeWindow() {
    _ntfAnomalyAnimate->dispatch(false);
    if (!windows()) {
        platform::core::Log::warning("room: no room windows, the time-over of " + profile()->roomName() +
                                     " is not shown");
        return;
    }
    // An open window must not be opened twice, as each opening doubles the price. _continueCost
    // starts at 2, so the first window asks 4, the second 8 and the third 16, whether the earlier
    // continues were bought or earned by a video.
    if (windows()->timeOverOpen()) return;
    _continueCost *= 2;
    windows()->openTimeOver(_continueCost, canWatchAd());
    score()->pause();
}

// Overdrawn time is dropped, not paid back: at -0.4 s a bonus of 30 gives 30, while at 5 s it
// gives 35. The score then announces the new time without waiting for a tick.
void TimeModeRoomController::addBonusTime(double seconds) {
    _timeLess = _timeLess < 0 ? seconds : _timeLess + seconds;
    score()->announceDisplayedTime();
}

// The penalty stops at zero: 3 s left less 5 gives 0, not -2. The time-over window isn't opened
// here; the next counted tick takes the time below zero and does it.
void TimeModeRoomController::punishment(int32_t seconds, const platform::display::Point&) {
    _timeLess = std::max(0.0, _timeLess - seconds);
}

void TimeModeRoomController::onOverTimeWindow(int result) {
    switch (result) {
        case BUY:
            // The price is the one the window was opened with, as _continueCost changes only in
            // showEndTimeWindow. With too little currency the bank opens and the time-over window
            // isn't closed, so the player can still answer it.
            if (_hardCurrency && _hardCurrency->hardCurrencyValue() >= _continueCost) {
                Value args = Value::object();
                args.set("room_id", profile()->roomName());
                Statistics::Case paid(StatisticsEvent("room_paid", args));
                _hardCurrency->spendHardCurrencyValue(_continueCost);
                continuePlay();
            } else if (windows()) {
                windows()->openBank("hard");
            }
            return;
        case AD: {
            {
                // The inner block ends the statistics case right after the continue, before the
                // stored record is touched.
                Value args = Value::object();
                args.set("room_id", profile()->roomName());
                Statistics::Case ad(StatisticsEvent("room_ad_continue", args));
                continuePlay();
            }
            _videoWatched = true;
            Value record = store().get(ROOM_AD_KEY);
            if (!record.isObject()) record = freshRoomAd();
            record.set(CURRENT_COUNT, record.get(CURRENT_COUNT).toInt32() + 1);
            // Only the first video of a period sets its start. Later ones raise the count and
            // leave the start alone, so watching more doesn't push the period's end further away.
            if (record.get(START_TIME).toNumber() == -1)
                record.set(START_TIME, static_cast<double>(_clock->nowMs()));
            store().set(ROOM_AD_KEY, record);
            store().flush();
            return;
        }
        case OUT:
            fail();
            return;
        default:
            return;
    }
}

void TimeModeRoomController::continuePlay() {
    // A continue gives exactly the continue's seconds, whatever was overdrawn.
    addBonusTime(CONTINUE_SECONDS);
    _ntfAnomalyAnimate->dispatch(true);
    if (windows()) windows()->closeTimeOver();
}

// endPlay returns false when the play has already ended, so a second refusal neither plays the
// sound nor opens the result again.
void TimeModeRoomController::fail() {
    // A play left from the pause screen was resumed on the way: it stops here for good,
    // and the flights and clicks still under way win nothing. A play the time-over window
    // paused stays as it is.
    if (!endPlay()) return;
    if (!score()->paused()) score()->pause();
    score()->pauseSignal().dispatch(false);
    injector().getInstance<NtfClearRoomEffects>()->dispatch();
    if (windows()) windows()->closeAllWindows();
    if (audioPlayer()) audioPlayer()->startPlaySound(FAIL_SOUND);
    auto params = std::make_shared<PlayRoomCompleteParams>(profile(), false, 0, score()->time());
    if (windows())
        windows()->openRoomComplete(std::move(params));
    else
        platform::core::Log::warning("room: no room windows, the result of " + profile()->roomName() +
                                     " is not shown");
}

// Not a plain query: a missing or expired record is replaced in the store on the way. A video
// already watched under this controller refuses before the period is looked at, so an expired
// period doesn't bring the offer back in the same play.
bool TimeModeRoomController::canWatchAd() {
    Value record = store().get(ROOM_AD_KEY);
    if (!record.isObject()) {
        store().set(ROOM_AD_KEY, freshRoomAd());
        store().flush();
        return true;
    }
    if (_videoWatched) return false;
    const int64_t period = _adSettings ? _adSettings->getRestartCount() : RoomAdSettings::periodMs(5);
    const auto startTime = static_cast<int64_t>(record.get(START_TIME).toNumber());
    // With the start still at -1 the elapsed time is the clock's value plus one, so once the clock
    // reads past the period an unused record counts as expired and the video is offered.
    if (_clock->nowMs() - startTime > period) {
        store().set(ROOM_AD_KEY, freshRoomAd());
        store().flush();
        return true;
    }
    // With a watch count of 3, stored counts 0 to 2 allow a video and 3 refuses it. Without ad
    // settings the limit is 0, so nothing more is offered until the period has run out.
    const int32_t watchCount = _adSettings ? _adSettings->getWatchCount() : 0;
    return record.get(CURRENT_COUNT).toInt32() < watchCount;
}

// The hint's own dispatch in laserHintStep also arrives here, with on set to true, and is ignored;
// only the end of the pulse starts a new wait.
void TimeModeRoomController::onAnimatePowerUp(const std::string& name, bool on) {
    if (name == LASER && !on) armLaserHint();
}

void TimeModeRoomController::armLaserHint() {
    _laserArmed = true;
    _laserStartMark = _laserCurrentMark = static_cast<int32_t>(_timeLess);
}

// Armed at 95.7 s the mark is 95, and the hint fires once the whole seconds read 85 or less. It
// measures the remaining time and not the time passed, so bonus time delays it and a penalty
// brings it nearer.
void TimeModeRoomController::laserHintStep(int32_t seconds) {
    _laserCurrentMark = seconds;
    if (_laserCurrentMark > _laserStartMark - LASER_HINT_SECONDS) return;
    // Disarmed before the dispatch, so a listener that turns the pulse off at once can arm the
    // next wait without having it cleared here.
    _laserArmed = false;
    _ntfAnimatePowerUp->dispatch(LASER, true);
}

// The ended test keeps a win from following a failed end. The base completes first, and only then
// is the score paused.
void TimeModeRoomController::complete() {
    if (ended()) return;
    DefaultRoomController::complete();
    score()->pause();
    score()->pauseSignal().dispatch(false);
}

}  // namespace game
