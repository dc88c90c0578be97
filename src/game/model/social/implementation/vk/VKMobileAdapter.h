#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/social/implementation/SNBaseAdapter.h"
#include "platform/core/Liveness.h"
#include "platform/native/VkSdk.h"

namespace platform::core {
class Value;
}

namespace game {

// VK through its SDK. The SDK is initialised once per process (the first token update
// after it is noted with the SDK, so a login after the game's restart authorises at
// once); the authorisation asks for "friends" and "wall". Three queries follow: the
// player's profile ("users.get"), then the friends who play ("apps.getFriendsList",
// type "request", not invitable) and the friends to invite (type "invite"), at most 250
// each. A query error authorises again and runs the queries once more; a second error,
// a refused initialisation or an authorisation without a token ends the login with false.
class VKMobileAdapter : public SNBaseAdapter {
public:
    static constexpr const char* PLATFORM_KEY = "vk";
    static constexpr const char* FIELDS = "first_name, last_name, photo_200, screen_name";
    static constexpr const char* FRIENDS_COUNT = "250";
    // The network's site: a friend's profile page is this followed by the screen name.
    static constexpr const char* SITE = "https://vk.com/";
    // The build's VK application id (a setting of the build; empty when none is set).
    static const char* const BUILD_APPLICATION_ID;

    // The profile one element of a VK answer describes.
    static std::shared_ptr<SNUserProfile> profileOf(const platform::core::Value& person, bool withLink);
    // The friends of an "apps.getFriendsList" answer, in its order.
    static std::vector<std::shared_ptr<SNUserProfile>> friendsOf(const platform::core::Value& response,
                                                                 bool canInvite);

    // `applicationId` is the VK application id the SDK starts with.
    VKMobileAdapter(platform::native::VkSdk& sdk, std::string applicationId);
    ~VKMobileAdapter() override;
    VKMobileAdapter(const VKMobileAdapter&) = delete;
    VKMobileAdapter& operator=(const VKMobileAdapter&) = delete;

    void login(LoginCallback callback) override;
    void logout() override;
    void sendInvite(const std::string& friendId, const std::string& text) override;
    std::string token() const override;
    // The access token's user id.
    std::string playerId() const override;
    std::string platformKey() const override { return PLATFORM_KEY; }

private:
    void tokenUpdated(bool hasToken);
    void authorize();
    void queryProfile();
    void queryFriends(const char* type, bool canInvite);
    // A query answered with an error: authorise again once, then give up.
    void queryFailed(const std::string& query, const std::string& error);
    void stopListening();

    platform::native::VkSdk& _sdk;
    std::string _applicationId;
    uint64_t _tokenListener = 0;
    bool _authorisedAgain = false;
    platform::core::Liveness _liveness;
};

}  // namespace game
