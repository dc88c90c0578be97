#include "game/model/social/implementation/SNBaseAdapter.h"

#include <utility>

namespace game {

void SNBaseAdapter::addFriend(std::shared_ptr<SNUserProfile> profile) {
    _friends.push_back(profile->vid());
    _friendsInfo.push_back(std::move(profile));
}

void SNBaseAdapter::clearFriends() {
    _friends.clear();
    _friendsInfo.clear();
}

// A listener may drop its last hold of the adapter while it hears a signal: the adapter
// keeps itself alive until the signal has been sent to everybody.
void SNBaseAdapter::loginSucceeded() {
    const std::shared_ptr<SNBaseAdapter> self = weak_from_this().lock();
    if (const LoginCallback callback = std::exchange(_loginCallback, nullptr)) callback();
    _loginSignal.dispatch(true);
}

void SNBaseAdapter::loginFailed() {
    const std::shared_ptr<SNBaseAdapter> self = weak_from_this().lock();
    _loginCallback = nullptr;
    _loginSignal.dispatch(false);
}

void SNBaseAdapter::loggedOut() {
    const std::shared_ptr<SNBaseAdapter> self = weak_from_this().lock();
    _logoutSignal.dispatch();
}

}  // namespace game
