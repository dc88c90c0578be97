#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/social/interfaces/ISocialProfile.h"
#include "platform/mvc/Signal.h"

namespace game {

// One social network behind its SDK: the login that gives the player's identity there,
// the player's profile and friends, the logout and the invitations.
class ISocial {
public:
    using LoginCallback = std::function<void()>;

    virtual ~ISocial() = default;

    // Starts the login. On success the profile and both friend lists are filled, the
    // callback runs (when given) and `loginSignal` sends true; on failure `loginSignal`
    // sends false and the callback does not run.
    virtual void login(LoginCallback callback) = 0;
    // Logs out of the network's SDK, then sends `logoutSignal`.
    virtual void logout() = 0;
    // Sends the network's invitation to one friend; its result is not reported.
    virtual void sendInvite(const std::string& friendId, const std::string& text) = 0;
    // The SDK's current access token.
    virtual std::string token() const = 0;
    // The player's user id on the network.
    virtual std::string playerId() const = 0;
    // The player's own profile; none before it has loaded.
    virtual std::shared_ptr<ISocialProfile> profile() const = 0;
    // The friends' user ids, in the order the network listed them.
    virtual const std::vector<std::string>& friends() const = 0;
    // One profile for each entry of `friends`, in the same order.
    virtual const std::vector<std::shared_ptr<ISocialProfile>>& friendsInfo() const = 0;
    // The network's key for the game server: "fb" or "vk".
    virtual std::string platformKey() const = 0;
    virtual platform::mvc::Signal<bool>& loginSignal() = 0;
    virtual platform::mvc::Signal<>& logoutSignal() = 0;
};

}  // namespace game
