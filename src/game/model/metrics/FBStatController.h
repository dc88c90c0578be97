#pragma once

#include <string>

#include "platform/native/AppEventsSdk.h"

namespace game {

// The social network's app-events SDK, started on Android and iOS only.
class FBStatController {
public:
    static inline const std::string APP_ID = "kestrova.app-events";

    explicit FBStatController(platform::native::AppEventsSdk& sdk) : _sdk(sdk) {}

    // Starts the SDK with the application's id; nothing waits for it.
    void init();

private:
    platform::native::AppEventsSdk& _sdk;
};

}  // namespace game
