/*
 * Hands the game root's restart request to one handler at most once, taking the listener off
 * before the handler runs.
 */
#include "game/application/RestartListener.h"

#include "game/GameRoot.h"

namespace game {

void RestartListener::listen(std::function<void()> handler) {
    stop();
    GameRoot* root = GameRoot::instance();
    if (!root) return;
    _id = root->addEventListener(GameRoot::APP_REQUEST_RESTART,
                                 [this, handler = std::move(handler)](platform::display::Event&) {
                                     stop();
                                     handler();
                                 });
}

void RestartListener::stop() {
    // Zero stands for no registered listener, so a repeated stop does nothing.
    if (_id == 0) return;
    if (GameRoot* root = GameRoot::instance()) root->removeEventListener(_id);
    _id = 0;
}

}  // namespace game
