#pragma once

#include <functional>
#include <string>

#include "game/model/social/struct/payments/InAppProduct.h"
#include "platform/core/Value.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/NativeStage.h"
#include "platform/native/AttributionSdk.h"
#include "platform/native/GamesServicesSdk.h"

namespace game {

// The publisher's games-services SDK and the install-attribution SDK as the game uses
// them. Only Android and iOS have them: elsewhere `init` starts nothing and never
// answers, and the other calls do nothing.
class TrelvoController {
public:
    // What the provider of the attribution SDK issued; settings of the run, never code.
    struct AttributionKeys {
        std::string developerKey;
        std::string appStoreAppId;
    };

    TrelvoController(platform::native::GamesServicesSdk& sdk, platform::native::AttributionSdk& attribution,
                     platform::display::NativeStage& stage, AttributionKeys keys = {});
    ~TrelvoController();
    TrelvoController(const TrelvoController&) = delete;
    TrelvoController& operator=(const TrelvoController&) = delete;

    // Starts the SDK and returns at once; its answer goes to `callback`. On a yes the SDK
    // hears every activation and deactivation of the application from then on, and one
    // activation at once; the attribution SDK starts then as well.
    void init(std::function<void(bool)> callback);

    void registerUser(const std::string& userId, bool isNewUser);
    // iOS: (receipt, product id); Android: (the purchase as JSON text, its signature).
    void registerPurchase(const std::string& purchaseData, const std::string& signature);
    void registerAttributionUser(const std::string& userId);
    // A store purchase (the billing service's record) with its product, for validation
    // and tracking: the price goes as the store's text. The validation runs without a
    // public key, so it tracks only: crediting is the game server's.
    void registerAttributionPurchase(const platform::core::Value& purchase, const InAppProduct& product);

private:
    void hookActivation();
    void activationStep();

    platform::native::GamesServicesSdk& _sdk;
    platform::native::AttributionSdk& _attribution;
    platform::display::NativeStage& _stage;
    AttributionKeys _keys;
    platform::display::EventDispatcher::ListenerId _activate = 0;
    platform::display::EventDispatcher::ListenerId _deactivate = 0;
};

}  // namespace game
