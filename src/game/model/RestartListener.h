#pragma once

#include <functional>

#include "platform/display/EventDispatcher.h"

namespace game {

// A configuration's hold on the game root's restart request ("app_restart_request"):
// the handler runs once, on the first request, and is taken off before it runs. Without
// a running game root (a configuration tried on its own) nothing is heard. The hold is
// let go when its owner ends, so a configuration that is gone is never called.
class RestartListener {
public:
    RestartListener() = default;
    ~RestartListener() { stop(); }
    RestartListener(const RestartListener&) = delete;
    RestartListener& operator=(const RestartListener&) = delete;

    void listen(std::function<void()> handler);
    void stop();
    bool listening() const { return _id != 0; }

private:
    platform::display::EventDispatcher::ListenerId _id = 0;
};

}  // namespace game
