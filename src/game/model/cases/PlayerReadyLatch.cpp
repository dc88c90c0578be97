#include "game/model/cases/PlayerReadyLatch.h"

#include <exception>

#include "game/APIDataBase/ServerAPI.h"
#include "platform/core/Log.h"

namespace game {

PlayerReadyLatch::PlayerReadyLatch() {
    _ready = ServerAPI::playerReadySignal().addOnce([this] { release(); });
}

bool PlayerReadyLatch::released() const {
    return _released || ServerAPI::playerReady();
}

void PlayerReadyLatch::whenReady(std::function<void()> callback) {
    if (released()) {
        run(callback);
        return;
    }
    _waiting.push_back(std::move(callback));
}

void PlayerReadyLatch::release() {
    _released = true;
    _ready.reset();
    // A callback may leave further ones; they run at once.
    const auto waiting = std::exchange(_waiting, {});
    for (const auto& callback : waiting) run(callback);
}

// The latch runs inside the server link's ready signal: a failure stops here, with its
// reason, so that neither the login nor the other waiting cases are cut short.
void PlayerReadyLatch::run(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        platform::core::Log::error(std::string("player ready: a waiting step failed: ") + e.what());
    }
}

}  // namespace game
