#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "platform/core/Liveness.h"
#include "platform/runtime/EventLoop.h"

namespace game {

class ITimeWallItemAsset;

// A countdown over a configuration record with a duration. It keeps the moment it
// started and the moment of its latest check (epoch milliseconds), reads its elapsed and
// remaining time from the device clock on every read, and ticks once a second on a timer
// of its own: each tick announces "currentTime" (the remaining time), and the tick on
// which the item no longer runs announces "approved" first and is the last one.
//
// The elapsed time is the difference of the two times taken as 32-bit values, read
// unsigned: an owner that keeps its times in 32 bits gets the same elapsed time as with
// full ones for 2^32 ms (49.7 days). A device clock set back between two checks does not
// end the item: the latest check follows the clock back and the ticking goes on.
class TimeWallItem : public INotifyPropertyChanged {
public:
    static constexpr double _timeStep = 1000;
    static inline const std::string CURRENT_TIME = "currentTime";
    static inline const std::string APPROVED = "approved";

    // Starts the tick; it runs on `loop` until the item ends or goes.
    TimeWallItem(std::shared_ptr<ITimeWallItemAsset> asset, double startTime, double lastUpdateTime,
                 platform::runtime::EventLoop& loop);
    ~TimeWallItem() override;
    TimeWallItem(const TimeWallItem&) = delete;
    TimeWallItem& operator=(const TimeWallItem&) = delete;

    // Milliseconds as a 32-bit value: the fraction cut toward zero, then wrapped modulo
    // 2^32; what is not a number gives 0.
    static int32_t toInt32(double ms);

    // One tick; a subclass extends it and runs this first.
    virtual void update();
    // Whether the item still runs; the check moves the latest check to the clock's now.
    bool activity();
    // Moves the start so that no time is left now (in memory only).
    void setTimeToZero();

    double duration() const;
    // Milliseconds since the start, 0 to 2^32 - 1.
    int64_t workTime() const;
    // The duration less the elapsed time, the fraction cut; below 0 once it has run out.
    int64_t remainingTime() const;
    double workPercent() const;
    double getremainingPercent() const;
    std::string remainingTimeDataConverted() const;
    std::string durationTimeDataConverted() const;
    std::string id() const;

    const std::shared_ptr<ITimeWallItemAsset>& timeWallItemAsset() const { return _asset; }
    double startTime() const { return _startTime; }
    virtual void setStartTime(double value) { _startTime = value; }
    double lastUpdateTime() const { return _lastUpdateTime; }
    // False from the tick that announced "approved" on.
    bool ticking() const { return _tick != 0; }
    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

protected:
    // Ends the ticking for good.
    void stopTick();
    double now() const;

private:
    std::shared_ptr<ITimeWallItemAsset> _asset;
    double _startTime;
    double _lastUpdateTime;
    platform::runtime::EventLoop& _loop;
    platform::runtime::EventLoop::Handle _tick = 0;
    PropertyChangedSignal _propertyChanged;
    platform::core::Liveness _life;
};

}  // namespace game
