#pragma once

#include <cstdint>

namespace platform::core {

// Calendar fields of a moment in local time (month 1-12, weekday 0 = Sunday).
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4;
    int utcOffsetMinutes = 0;
};

// The one source of time. Nothing in the game reads the wall clock directly: a
// window run uses the system clock, tests and headless runs a virtual one.
class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since the Unix epoch.
    virtual int64_t nowMs() const = 0;
    // Milliseconds on a clock that never goes back; only differences are meaningful.
    virtual double monotonicMs() const = 0;
    // Local calendar fields of an epoch time, and back.
    virtual LocalTime toLocal(int64_t epochMs) const = 0;
    virtual int64_t fromLocal(const LocalTime& local) const = 0;
    // Called by the event loop between frames: a real clock sleeps until the next
    // frame is due, a virtual clock simply moves on by the frame step.
    virtual void waitFrame(double frameMs) = 0;

    LocalTime localNow() const { return toLocal(nowMs()); }
};

// The system clock, with local time from the process time zone (TZ).
class SystemClock final : public Clock {
public:
    SystemClock();
    int64_t nowMs() const override;
    double monotonicMs() const override;
    LocalTime toLocal(int64_t epochMs) const override;
    int64_t fromLocal(const LocalTime& local) const override;
    void waitFrame(double frameMs) override;

private:
    double _lastFrameEnd;
};

// A clock that moves only when told. Local time is the epoch time shifted by a fixed
// offset, so tests and headless runs give the same results in every time zone.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(int64_t startEpochMs = 1798761600000LL /* 2027-01-01 00:00 UTC */,
                          int utcOffsetMinutes = 0);

    int64_t nowMs() const override;
    double monotonicMs() const override { return _monotonic; }
    LocalTime toLocal(int64_t epochMs) const override;
    int64_t fromLocal(const LocalTime& local) const override;
    void waitFrame(double frameMs) override { advance(frameMs); }

    void advance(double ms);
    void setNow(int64_t epochMs);
    void setUtcOffsetMinutes(int minutes) { _offsetMinutes = minutes; }

private:
    double _epochMs;
    double _monotonic = 0;
    int _offsetMinutes;
};

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
int64_t daysFromCivil(int year, int month, int day);
void civilFromDays(int64_t days, int& year, int& month, int& day);

}  // namespace platform::core
