#include "game/utils/async/AsyncTask.h"

namespace game {

void AsyncTask::complete(const platform::core::Value&) {
    report(AsyncEvent::COMPLETE);
}

void AsyncTask::error(const platform::core::Value&) {
    report(AsyncEvent::ERROR);
}

void AsyncTask::report(const std::string& type) {
    // Copies: a listener or the callback may let the last owner of this task go.
    const auto callback = _callback;
    _events.dispatch(AsyncEvent(type));
    if (callback) callback();
}

}  // namespace game
