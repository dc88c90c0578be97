/*
 * Ties a handler to the current root's restart request by a listener id, where 0 means that
 * nothing is held.
 */
#include "game/model/RestartListener.h"

#include "game/model/NativeRoot.h"

namespace game {

// A second call replaces the first handler, even when there is no root to listen to.
void RestartListener::listen(std::function<void()> handler) {
    stop();
    NativeRoot* root = NativeRoot::instance();
    if (!root) return;
    _id = root->addEventListener(NativeRoot::APP_REQUEST_RESTART,
                                 [this, handler = std::move(handler)](platform::display::Event&) {
                                     stop();
                                     handler();
                                 });
}

void RestartListener::stop() {
    if (_id == 0) return;
    // The root may have ended first; then the id is just forgotten.
    if (NativeRoot* root = NativeRoot::instance()) root->removeEventListener(_id);
    _id = 0;
}

}  // namespace game
