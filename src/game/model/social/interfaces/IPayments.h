#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/model/social/struct/payments/InAppProduct.h"
#include "game/model/social/struct/payments/PendingPurchases.h"
#include "platform/mvc/Signal.h"

namespace game {

// The store's billing behind one small interface: the products with the store's price
// texts, the purchases still to report to the game server, a purchase by product id and
// the consumption that lets the player buy the same product again.
class IPayments {
public:
    virtual ~IPayments() = default;

    virtual void init() = 0;
    virtual void startPurchase(const std::string& sku) = 0;
    virtual void consumePurchase(const std::string& token) = 0;
    // Exactly the products the store returned, by SKU.
    virtual const std::map<std::string, InAppProduct>& products() const = 0;
    // The one list of pending purchases, which the purchase report works on.
    virtual const std::shared_ptr<PendingPurchases>& purchases() = 0;
    // The store's unfinished purchases have been loaded.
    virtual platform::mvc::Signal<>& initSignal() = 0;
    // A purchase has succeeded and stands in `purchases`.
    virtual platform::mvc::Signal<>& purchaseCompleteSignal() = 0;
    virtual bool isInited() const = 0;
    virtual std::string storeName() const = 0;
};

}  // namespace game
