#include "game/utils/trigger/SuspendedWithCallback.h"

namespace game {

void SuspendedWithCallback::release() {
    // Forgotten before the call, so a callback that releases again does nothing.
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}

}  // namespace game
