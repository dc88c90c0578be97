/*
 * Routes a placement's reports to callbacks held in a shared state, each looked up when the report
 * comes, so callbacks may be set or dropped after the listener was made.
 */
#include "game/model/metrics/OfferWallListenerImpl.h"

namespace game {

namespace {

// Calls a copy, so a callback that replaces or drops the callbacks cannot end itself.
void call(const OfferWallListenerImpl::Callback& callback) {
    if (!callback) return;
    const OfferWallListenerImpl::Callback copy = callback;
    copy();
}

}  // namespace

OfferWallListenerImpl::OfferWallListenerImpl() : _state(std::make_shared<State>()) {}

void OfferWallListenerImpl::destroy() {
    _state->ready = {};
    _state->watched = {};
    _state->error = {};
}

platform::native::RewardedVideoPlacement::Listener OfferWallListenerImpl::placementListener() const {
    // A weak reference does not keep the state alive: once its owner is gone, lock gives null and
    // reports are ignored.
    const std::weak_ptr<State> weak = _state;
    platform::native::RewardedVideoPlacement::Listener listener;
    listener.ready = [weak] {
        const auto state = weak.lock();
        if (state && !state->failed) call(state->ready);
    };
    listener.dismissed = [weak] {
        const auto state = weak.lock();
        if (state && !state->failed) call(state->watched);
    };
    listener.failed = [weak](const std::string&) {
        const auto state = weak.lock();
        if (!state) return;
        // Set before the callback, so failed() already holds while it runs.
        state->failed = true;
        call(state->error);
    };
    return listener;
}

}  // namespace game
