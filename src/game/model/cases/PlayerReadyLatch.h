#pragma once

#include <functional>
#include <vector>

#include "platform/mvc/Signal.h"

namespace game {

// Opens once, at the first player-ready signal after it is made (the player logged in, or
// goes on offline after a failed login), or at once when the player is ready already.
// Callbacks left with it run when it opens, in the order they came; later ones run at
// once. It only listens: the server link's own ready flag is never touched.
class PlayerReadyLatch {
public:
    PlayerReadyLatch();
    PlayerReadyLatch(const PlayerReadyLatch&) = delete;
    PlayerReadyLatch& operator=(const PlayerReadyLatch&) = delete;

    bool released() const;
    // A callback that fails is logged; the others still run.
    void whenReady(std::function<void()> callback);

private:
    void release();
    static void run(const std::function<void()>& callback);

    bool _released = false;
    std::vector<std::function<void()>> _waiting;
    platform::mvc::ScopedConnection _ready;
};

}  // namespace game
