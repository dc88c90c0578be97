#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Clock.h"

namespace platform::runtime {

// One thread, one loop. A turn runs, in order: input sources, due timers, the
// next-turn queue, pollers (web requests), then the frame callback. Between turns the
// clock waits for the next frame: a real clock sleeps, a virtual clock moves on by
// one frame step without sleeping.
class EventLoop {
public:
    using Callback = std::function<void()>;
    using FrameCallback = std::function<void(double passedMs)>;
    using Handle = uint64_t;  // 0 is never a valid handle

    static constexpr double FRAME_MS = 1000.0 / 60.0;

    explicit EventLoop(core::Clock& clock);
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    core::Clock& clock() const { return _clock; }

    // A call after `delayMs` (at the earliest on the next turn).
    Handle setTimeout(Callback callback, double delayMs);
    // A call every `intervalMs`, `repeatCount` times (0: until cancelled).
    Handle setInterval(Callback callback, double intervalMs, int repeatCount = 0);
    // Cancels a timer; unknown or spent handles are ignored. Safe inside callbacks.
    void cancel(Handle handle);
    bool isPending(Handle handle) const;

    // A zero-delay call on the next turn, after the due timers.
    void callLater(Callback callback);

    Handle addInputSource(Callback source);
    Handle addPoller(Callback poller);
    void removeHook(Handle handle);
    void setFrameCallback(FrameCallback callback) { _frame = std::move(callback); }

    // One turn, with the time since the previous turn passed to the frame callback.
    void turn();
    // Turns until `quit()` or until `maxFrames` turns have run (0: no limit).
    void run(uint64_t maxFrames = 0);
    void quit() { _quit = true; }
    bool quitRequested() const { return _quit; }
    uint64_t frameCount() const { return _frames; }

    // Time until the next timer is due, or a negative number when none is pending.
    double nextTimerDelay() const;

private:
    struct Timer {
        Callback callback;
        double intervalMs;
        int remaining;  // 0: endless
    };
    struct Hook {
        Handle handle;
        Callback callback;
    };

    void runDueTimers();
    void runHooks(std::vector<Hook>& hooks);

    core::Clock& _clock;
    Handle _nextHandle = 1;
    std::multimap<double, Handle> _due;  // due time -> timer
    std::map<Handle, Timer> _timers;
    std::deque<Callback> _later;
    std::vector<Hook> _inputs;
    std::vector<Hook> _pollers;
    FrameCallback _frame;
    double _lastTurn;
    uint64_t _frames = 0;
    bool _quit = false;
};

}  // namespace platform::runtime
