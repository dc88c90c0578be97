#pragma once

namespace game {

// The Graph API version the Facebook adapter asks. The Facebook application id is a
// setting of the build, handed to the SDK at start-up.
struct FBMobileConst {
    static constexpr const char* API_VERSION = "v2.12";
};

}  // namespace game
