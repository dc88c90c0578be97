#pragma once

namespace game {

// The keys the chosen social network is stored by, and the stores' names.
struct SocialConst {
    // Facebook through the phone SDK (`FBMobileAdapter`).
    static constexpr const char* FB_MOBILE = "fb_mobile";
    // VK through the phone SDK (`VKMobileAdapter`).
    static constexpr const char* VK_MOBILE = "vk_mobile";
    // VK in a browser; no adapter serves it.
    static constexpr const char* VK = "vk";
    static constexpr const char* APP_STORE = "app_store";
    static constexpr const char* GOOGLE_PLAY = "google_play";
};

}  // namespace game
