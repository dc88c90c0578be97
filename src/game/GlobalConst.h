#pragma once

#include <string>

namespace game {

// Build and device constants. The platform tests read the runtime's version text, whose
// marks "WIN", "AND" and "IOS" name the runtime the build runs on.
class GlobalConst {
public:
    // The server compares its newest client with it; error reports carry it.
    static inline const std::string BUILD_VERSION = "1.1.51";
    // The local store that holds all of the player's state on the device.
    static constexpr const char* STORE_NAME = "rur3";
    static constexpr bool DEBUG = false;
    static constexpr bool PRODUCTION = true;

    static inline const std::string PLATFORM_IOS = "ios";
    static inline const std::string PLATFORM_ANDROID = "android";
    static inline const std::string PLATFORM_STANDALONE = "standalone";

    // The application's pages in the two stores.
    static inline const std::string ANDROID_URL = "https://kestrova.example/store/android";
    static inline const std::string IOS_URL = "https://kestrova.example/store/ios";

    // The device's interface language as the runtime reports it ("en", "de", "es", ...).
    static std::string DEFAULT_LANGUAGE();

    static bool IS_DESKTOP();
    static bool IS_ANDROID();
    static bool IS_IOS();
    // "android", else "ios", else "standalone".
    static const std::string& PLATFORM();
};

}  // namespace game
