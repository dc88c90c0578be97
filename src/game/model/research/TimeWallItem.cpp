/*
 * Counts down from a start time and a duration, deriving elapsed and remaining time from the
 * loop's clock on each read rather than storing them. The constructor puts a repeating timer on
 * the loop; each tick runs update(), which asks activity() whether time is left, announces the
 * result and cancels the timer at the end. Shifting the start time is therefore enough to change
 * what every reader sees.
 */
#include "game/model/research/TimeWallItem.h"

#include <algorithm>
#include <cmath>

#include "game/asset/common/inventory/ItemKinds.h"
#include "game/model/text/ClockText.h"
#include "platform/core/Value.h"

namespace game {

TimeWallItem::TimeWallItem(std::shared_ptr<ITimeWallItemAsset> asset, double startTime, double lastUpdateTime,
                           platform::runtime::EventLoop& loop)
    : _asset(std::move(asset)), _startTime(startTime), _lastUpdateTime(lastUpdateTime), _loop(loop) {
    // The callback captures this, so it is guarded by _life and the destructor also cancels the
    // timer.
    _tick = _loop.setInterval(_life.guard([this] { update(); }), _timeStep);
}

TimeWallItem::~TimeWallItem() {
    stopTick();
}

int32_t TimeWallItem::toInt32(double ms) {
    if (!std::isfinite(ms)) return 0;
    // For example 4294967297.5 is cut to 4294967297 and wraps to 1; -1 becomes 4294967295, whose
    // bits read back as -1.
    const double wrapped = std::fmod(std::trunc(ms), 4294967296.0);
    const auto bits =
        static_cast<uint32_t>(static_cast<int64_t>(wrapped < 0 ? wrapped + 4294967296.0 : wrapped));
    return static_cast<int32_t>(bits);
}

double TimeWallItem::now() const {
    return static_cast<double>(_loop.clock().nowMs());
}

void TimeWallItem::stopTick() {
    if (_tick) _loop.cancel(_tick);
    // Zero marks "no timer", so a second call, such as the destructor's after the last tick, does
    // nothing.
    _tick = 0;
}

void TimeWallItem::update() {
    if (!activity()) {
        _propertyChanged.dispatch(this, APPROVED,
                                  platform::core::Value(static_cast<double>(remainingTime())));
        // Stopped after "approved" has gone out, so its listeners still see ticking() as true; the
        // closing "currentTime" follows with the timer gone.
        stopTick();
    }
    _propertyChanged.dispatch(this, CURRENT_TIME,
                              platform::core::Value(static_cast<double>(remainingTime())));
}

bool TimeWallItem::activity() {
    const double current = now();
    if (_lastUpdateTime > current) {
        // The device clock went back: the check follows it and the item runs on.
        _lastUpdateTime = current;
        return duration() < 0 || remainingTime() > 0;
    }
    // A negative duration means no end: such an item stays active whatever its elapsed time.
    if (duration() < 0) return true;
    _lastUpdateTime = current;
    return remainingTime() > 0;
}

void TimeWallItem::setTimeToZero() {
    // With 60000 ms to run and 20000 elapsed, the start moves back 40000, so elapsed becomes 60000
    // and nothing remains.
    _startTime -= static_cast<double>(remainingTime());
}

double TimeWallItem::duration() const {
    return _asset ? _asset->duration() : 0;
}

int64_t TimeWallItem::workTime() const {
    const auto nowBits = static_cast<uint32_t>(toInt32(now()));
    const auto startBits = static_cast<uint32_t>(toInt32(_startTime));
    // Unsigned subtraction survives the wrap: a start of 4294967290 and a now of 5 give 11.
    return static_cast<int64_t>(static_cast<uint32_t>(nowBits - startBits));
}

int64_t TimeWallItem::remainingTime() const {
    const double left = std::trunc(duration() - static_cast<double>(workTime()));
    if (!std::isfinite(left)) return 0;
    // A duration past any clock's range stays a long way off rather than overflowing.
    constexpr double FARTHEST = 9e18;
    return static_cast<int64_t>(std::clamp(left, -FARTHEST, FARTHEST));
}

double TimeWallItem::workPercent() const {
    // A fraction, not a percentage: 15000 of 60000 ms gives 0.25.
    return static_cast<double>(workTime()) / duration();
}

double TimeWallItem::getremainingPercent() const {
    return static_cast<double>(remainingTime()) / duration();
}

std::string TimeWallItem::remainingTimeDataConverted() const {
    return ClockText::format(static_cast<double>(remainingTime()));
}

std::string TimeWallItem::durationTimeDataConverted() const {
    return ClockText::format(duration());
}

std::string TimeWallItem::id() const {
    return _asset && _asset->id() ? *_asset->id() : std::string();
}

}  // namespace game
