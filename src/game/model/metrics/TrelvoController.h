#pragma once

#include <string>

#include "platform/native/AttributionSdk.h"
#include "platform/native/GamesServicesSdk.h"

namespace game {

// The publisher's games-services SDK and the install-attribution SDK as the game uses
// them. Only Android and iOS have them: elsewhere these calls do nothing.
class TrelvoController {
public:
    TrelvoController(platform::native::GamesServicesSdk& sdk, platform::native::AttributionSdk& attribution);
    TrelvoController(const TrelvoController&) = delete;
    TrelvoController& operator=(const TrelvoController&) = delete;

    void registerUser(const std::string& userId, bool isNewUser);
    // iOS: (receipt, product id); Android: (the purchase as JSON text, its signature).
    void registerPurchase(const std::string& purchaseData, const std::string& signature);
    void registerAttributionUser(const std::string& userId);

private:
    platform::native::GamesServicesSdk& _sdk;
    platform::native::AttributionSdk& _attribution;
};

}  // namespace game
