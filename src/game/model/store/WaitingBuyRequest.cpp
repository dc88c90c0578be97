/*
 * Tracks a pending purchase by its listener and its dialog; waiting() also clears both once either
 * is gone, so a false answer leaves the object empty for wait().
 */
#include "game/model/store/WaitingBuyRequest.h"

#include <algorithm>

#include "game/model/windows/IWindow.h"
#include "game/model/windows/WindowsList.h"

namespace game {

bool WaitingBuyRequest::waiting(const WindowsList& windows) {
    if (!_answer.connected()) {
        release();
        return false;
    }
    const auto dialog = _dialog.lock();
    const auto& queue = windows.windowQueue();
    // A dialog still in the queue counts too, though it is not the active one yet.
    if (dialog &&
        (windows.windowActive(dialog) || std::find(queue.begin(), queue.end(), dialog) != queue.end()))
        return true;
    release();
    return false;
}

void WaitingBuyRequest::wait(platform::mvc::Connection answer, std::weak_ptr<IWindow> dialog) {
    _answer = std::move(answer);
    _dialog = std::move(dialog);
}

void WaitingBuyRequest::release() {
    _answer.disconnect();
    _answer = {};
    _dialog.reset();
}

}  // namespace game
