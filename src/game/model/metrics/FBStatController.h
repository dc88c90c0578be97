#pragma once

#include <string>

#include "game/model/social/struct/payments/InAppProduct.h"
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
    // The product's price text is read as a number ("1 499,00" is 1499); a product the
    // store did not list logs 0.
    void logPurchase(const std::string& sku, const InAppProduct& product);
    static double priceNumber(const std::string& price);

private:
    platform::native::AppEventsSdk& _sdk;
};

}  // namespace game
