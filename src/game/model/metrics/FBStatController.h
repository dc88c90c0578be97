#pragma once

#include <string>

#include "platform/core/Value.h"
#include "platform/native/AppEventsSdk.h"

namespace game {

// The social network's app-events SDK as the game uses it, on Android and iOS only.
class FBStatController {
public:
    static inline const std::string APP_ID = "kestrova.app-events";

    explicit FBStatController(platform::native::AppEventsSdk& sdk) : _sdk(sdk) {}

    // Starts the SDK with the application's id; nothing waits for it.
    void init();
    void logEvent(const std::string& name, double value = -1);
    // The store's product record gives the event its `price`, `currency` and `name`.
    void logPurchase(const std::string& productId, const platform::core::Value& product);

private:
    platform::native::AppEventsSdk& _sdk;
};

}  // namespace game
