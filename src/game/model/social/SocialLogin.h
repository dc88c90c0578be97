#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/model/social/SocialAdapter.h"

namespace game {

// The login to a social network: the player's profile and friends there, or a failure.
class SocialLogin {
public:
    // The adapter, or null when the login failed. Answered on a later turn.
    using Done = std::function<void(std::shared_ptr<SocialAdapter>)>;

    virtual ~SocialLogin() = default;
    virtual void login(const std::string& network, Done done) = 0;
    virtual void logout(const std::string& network) = 0;
};

}  // namespace game
