#pragma once

#include <functional>

#include "game/utils/async/AsyncEvent.h"
#include "platform/core/Value.h"
#include "platform/mvc/Signal.h"

namespace game {

// One awaited job. Completing or failing it dispatches the matching event on the task
// and then calls the callback it was made with; the result is not passed on.
class AsyncTask {
public:
    explicit AsyncTask(std::function<void()> callback) : _callback(std::move(callback)) {}

    void complete(const platform::core::Value& result = {});
    void error(const platform::core::Value& result = {});

    platform::mvc::Signal<const AsyncEvent&>& events() { return _events; }

private:
    void report(const std::string& type);

    std::function<void()> _callback;
    platform::mvc::Signal<const AsyncEvent&> _events;
};

}  // namespace game
