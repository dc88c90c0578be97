#pragma once

#include <memory>
#include <string>

#include "platform/mvc/Injector.h"
#include "platform/native/EventJournal.h"

namespace game {

// The game's side of the publisher's games-services SDK and of the install-attribution
// SDK: users and purchases are registered on Android and iOS only.
class TrelvoController {
public:
    void inject(platform::mvc::Injector& in) { in.fill(_journal); }

    void registerUser(const std::string& userId, bool isNewUser);
    // iOS: (receipt, product id); Android: (the purchase as JSON text, its signature).
    // The journal keeps the sizes, never the receipt or the signature.
    void registerPurchase(const std::string& purchaseData, const std::string& signature);
    void registerAttributionUser(const std::string& userId);

private:
    std::shared_ptr<platform::native::EventJournal> _journal;
};

}  // namespace game
