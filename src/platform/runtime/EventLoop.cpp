/*
 * Runs timers, queued calls and hooks on one thread, a turn at a time. A timer sits in two tables:
 * `_timers` holds it by handle and `_due` orders the handles by time. `cancel` erases it from the
 * first alone, so code that walks `_due` must skip handles that `_timers` no longer knows. Timers
 * and hooks draw their handles from one counter, so no two share a number.
 */
#include "platform/runtime/EventLoop.h"

#include <algorithm>

namespace platform::runtime {

EventLoop::EventLoop(core::Clock& clock) : _clock(clock), _lastTurn(clock.monotonicMs()) {}

EventLoop::Handle EventLoop::setTimeout(Callback callback, double delayMs) {
    return setInterval(std::move(callback), delayMs, 1);
}

EventLoop::Handle EventLoop::setInterval(Callback callback, double intervalMs, int repeatCount) {
    const Handle handle = _nextHandle++;
    intervalMs = std::max(0.0, intervalMs);
    _timers.emplace(handle, Timer{std::move(callback), intervalMs, std::max(0, repeatCount)});
    _due.emplace(_clock.monotonicMs() + intervalMs, handle);
    return handle;
}

void EventLoop::cancel(Handle handle) {
    _timers.erase(handle);
}

bool EventLoop::isPending(Handle handle) const {
    return _timers.count(handle) != 0;
}

void EventLoop::callLater(Callback callback) {
    _later.push_back(std::move(callback));
}

EventLoop::Handle EventLoop::addInputSource(Callback source) {
    const Handle handle = _nextHandle++;
    _inputs.push_back({handle, std::move(source)});
    return handle;
}

EventLoop::Handle EventLoop::addPoller(Callback poller) {
    const Handle handle = _nextHandle++;
    _pollers.push_back({handle, std::move(poller)});
    return handle;
}

void EventLoop::removeHook(Handle handle) {
    auto drop = [handle](std::vector<Hook>& hooks) {
        for (auto& hook : hooks)
            if (hook.handle == handle) hook.callback = nullptr;  // swept after the pass
    };
    drop(_inputs);
    drop(_pollers);
}

void EventLoop::runHooks(std::vector<Hook>& hooks) {
    // Hooks added during the pass run from the next turn; removed ones are skipped.
    const size_t count = hooks.size();
    for (size_t i = 0; i < count; ++i) {
        // The copy also keeps the callback alive if it adds a hook and the vector moves its
        // elements.
        Callback callback = hooks[i].callback;  // a copy: the hook may remove itself
        if (callback) callback();
    }
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [](const Hook& h) { return !h.callback; }),
                hooks.end());
}

void EventLoop::runDueTimers() {
    const double now = _clock.monotonicMs();
    // Only timers due now run; a timer added by a callback waits for a later turn
    // even with zero delay, so a zero-interval repeat cannot starve the loop.
    std::vector<std::pair<double, Handle>> due;
    // Due entries are taken out before any callback runs, because callbacks may add to `_due`.
    for (auto it = _due.begin(); it != _due.end() && it->first <= now;) {
        due.emplace_back(*it);
        it = _due.erase(it);
    }
    for (const auto& [when, handle] : due) {
        auto it = _timers.find(handle);
        if (it == _timers.end()) continue;  // cancelled
        Callback callback = it->second.callback;
        // The count is lowered and the timer erased or set again before the call, so the callback
        // sees its own final state and can cancel its handle. A count of 0 from the start skips
        // this and repeats without end.
        if (it->second.remaining > 0 && --it->second.remaining == 0) {
            _timers.erase(it);
        } else {
            // Missed repeats are not made up in a burst: a 10 ms timer due at 100 but run at 135
            // is next due at 135, not 110.
            _due.emplace(std::max(now, when + it->second.intervalMs), handle);
        }
        callback();
    }
}

void EventLoop::turn() {
    const double now = _clock.monotonicMs();
    const double passed = now - _lastTurn;
    // Set before the callbacks run, so the time they take counts towards the next turn's passed
    // time.
    _lastTurn = now;
    runHooks(_inputs);
    runDueTimers();
    // Calls queued while this batch runs wait for the next turn.
    std::deque<Callback> batch;
    batch.swap(_later);
    for (auto& callback : batch) callback();
    runHooks(_pollers);
    if (_frame) _frame(passed);
    ++_frames;
}

void EventLoop::run(uint64_t maxFrames) {
    // A `quit` called before `run` is forgotten here.
    _quit = false;
    uint64_t ran = 0;
    while (!_quit && (maxFrames == 0 || ran < maxFrames)) {
        turn();
        ++ran;
        // No wait follows the last turn: three frames take two waits.
        if (_quit || (maxFrames != 0 && ran >= maxFrames)) break;
        _clock.waitFrame(FRAME_MS);
    }
}

double EventLoop::nextTimerDelay() const {
    // Entries ascend by time, so the first one whose timer still exists is the next due.
    for (const auto& [when, handle] : _due)
        if (_timers.count(handle)) return std::max(0.0, when - _clock.monotonicMs());
    return -1;
}

}  // namespace platform::runtime
