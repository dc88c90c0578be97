#pragma once

#include <string>

namespace game {

// The social-network hub. Here: which network the player chose, kept in the local store.
class SocialController {
public:
    static constexpr const char* STORE_NAME = "rur3";
    static constexpr const char* STORE_KEY = "social";
    static constexpr const char* STORE_NETWORK = "newtwork";
    static constexpr const char* FB_MOBILE = "fb_mobile";
    static constexpr const char* VK_MOBILE = "vk_mobile";

    // "fb_mobile", "vk_mobile", or empty when the player has none.
    static std::string getSocialNetwork();
};

}  // namespace game
