#pragma once

#include <functional>
#include <map>
#include <memory>

#include "game/utils/async/AsyncEvent.h"
#include "game/utils/async/AsyncTask.h"
#include "platform/mvc/Signal.h"

namespace game {

// Waits for several jobs at once. Each `getTask()` hands out a task; after `start()`
// the worker completes (its "complete" event, then its callback) as soon as every task
// handed out has reported, at once when they all already have. A task that fails
// counts as reported, and a task that reports twice counts once, so the worker
// completes exactly once. The tasks keep the worker's state alive, so it still
// completes when the worker object itself is gone.
class ParallelWorker {
public:
    explicit ParallelWorker(std::function<void()> callback = nullptr);

    // Fails with "Already Started" once started.
    std::shared_ptr<AsyncTask> getTask();
    // Fails with "Already Started" on a second call.
    void start();

    bool started() const { return _state->started; }
    int tasksHandedOut() const { return _state->handedOut; }
    int tasksDone() const { return _state->done; }
    platform::mvc::Signal<const AsyncEvent&>& events() { return _state->events; }

private:
    struct State {
        std::function<void()> callback;
        bool started = false;
        int handedOut = 0;
        int done = 0;
        std::map<int, bool> status;
        platform::mvc::Signal<const AsyncEvent&> events;

        void report(int number);
        void check();
    };

    std::shared_ptr<State> _state;
};

}  // namespace game
