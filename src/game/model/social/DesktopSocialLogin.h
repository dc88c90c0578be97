#pragma once

#include <string>

#include "game/model/social/SocialLogin.h"
#include "platform/core/Liveness.h"

namespace platform::core {
class Value;
}
namespace platform::runtime {
class EventLoop;
}

namespace game {

// The desktop stand-in of the social networks' SDKs: a login reads the player's profile
// there and the friends from the build's "app:/social/<network>.json"
//
//     {"playerId": "...", "token": "...", "nameFull": "...", "photo": "...",
//      "friends": [{"vid": "...", "nameFull": "...", "photo": "..."}]}
//
// and answers on the next turn of the loop. A network without a file, a broken file or
// one without "playerId" is a failed login (logged). A logout only logs.
class DesktopSocialLogin : public SocialLogin {
public:
    explicit DesktopSocialLogin(platform::runtime::EventLoop& loop) : _loop(loop) {}

    // The profile file's address for a network; only "vk_mobile" and "fb_mobile" have one.
    static std::string profileUrl(const std::string& network);
    // The adapter the file's content describes, or null without a "playerId".
    static std::shared_ptr<SocialAdapter> adapterOf(const std::string& network,
                                                    const platform::core::Value& profile);

    void login(const std::string& network, Done done) override;
    void logout(const std::string& network) override;

private:
    platform::runtime::EventLoop& _loop;
    platform::core::Liveness _liveness;
};

}  // namespace game
