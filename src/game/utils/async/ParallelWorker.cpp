/*
 * Counts first reports against the number of tasks handed out, and finishes once the worker is
 * started and the two are equal. Each task's callback holds the shared state rather than the
 * worker.
 */
#include "game/utils/async/ParallelWorker.h"

#include "platform/core/Error.h"

namespace game {

ParallelWorker::ParallelWorker(std::function<void()> callback) : _state(std::make_shared<State>()) {
    _state->callback = std::move(callback);
}

std::shared_ptr<AsyncTask> ParallelWorker::getTask() {
    if (_state->started) throw platform::core::Error("Already Started");
    const int number = ++_state->handedOut;
    _state->status[number] = false;
    return std::make_shared<AsyncTask>([state = _state, number] { state->report(number); });
}

void ParallelWorker::start() {
    if (_state->started) throw platform::core::Error("Already Started");
    _state->started = true;
    _state->check();
}

void ParallelWorker::State::report(int number) {
    auto& reported = status[number];
    if (reported) return;
    reported = true;
    ++done;
    check();
}

void ParallelWorker::State::check() {
    // With three tasks handed out and two done, 2 < 3 returns here; the third report passes. With
    // none handed out, start() passes at once.
    if (!started || done < handedOut) return;
    const auto keep = callback;  // the callback may end the last owner of this state
    events.dispatch(AsyncEvent(AsyncEvent::COMPLETE));
    if (keep) keep();
}

}  // namespace game
