#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/social/implementation/SNBaseAdapter.h"
#include "platform/core/Liveness.h"
#include "platform/native/FacebookSdk.h"

namespace platform::core {
class Value;
}

namespace game {

// Facebook through its SDK. A login with a token the SDK still holds goes straight to
// the profile query; otherwise the login dialog asks for "public_profile" and
// "user_friends". One Graph call on "me" then gives the player and up to 1000 friends,
// every one of them invitable. A cancelled or failed dialog, a failed query and an
// answer that names no player each end the login with false.
class FBMobileAdapter : public SNBaseAdapter {
public:
    static constexpr const char* PLATFORM_KEY = "fb";
    static constexpr const char* PROFILE_FIELDS =
        "name,first_name,last_name,picture.type(normal),link,"
        "friends.limit(1000){picture.type(normal),first_name,last_name,link}";
    // Facebook's invitation, whatever text the game passes.
    static constexpr const char* INVITE_MESSAGE = "Come and play Lumbrix with me";

    // The profiles a Graph answer on "me" gives; no player without an "id".
    struct Profiles {
        std::shared_ptr<SNUserProfile> player;
        std::vector<std::shared_ptr<SNUserProfile>> friends;
    };
    static Profiles profilesOf(const platform::core::Value& answer);

    explicit FBMobileAdapter(platform::native::FacebookSdk& sdk) : _sdk(sdk) {}

    void login(LoginCallback callback) override;
    void logout() override;
    void sendInvite(const std::string& friendId, const std::string& text) override;
    std::string token() const override;
    std::string platformKey() const override { return PLATFORM_KEY; }

private:
    void queryProfile();
    void profileAnswer(const std::string& answer);

    platform::native::FacebookSdk& _sdk;
    platform::core::Liveness _liveness;
};

}  // namespace game
