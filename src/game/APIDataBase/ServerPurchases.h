#pragma once

#include <functional>
#include <string>

#include "game/model/social/struct/payments/InAppProduct.h"
#include "platform/core/Value.h"

namespace game {

class ServerLink;

// Store purchases applied on the game server, and gifts sent to friends.
class ServerPurchases {
public:
    using GiftCallback = std::function<void(const platform::core::Value& answers)>;

    explicit ServerPurchases(ServerLink& link) : _link(link) {}

    // `settled` hears true once the server has answered, false when the report did not
    // arrive (the purchase waits for another report).
    using PurchaseSettled = std::function<void(bool answered)>;
    void applyPurchase(const platform::core::Value& purchaseData, const PurchaseSettled& settled);
    void sendPresentToFriend(const std::string& friendId, const std::string& presentId,
                             const std::string& giftType, GiftCallback callback);

private:
    void purchaseAnswer(const std::string& text);
    // The product the store listed for the SKU; an empty one when it listed none.
    InAppProduct productOf(const std::string& sku) const;

    ServerLink& _link;
};

}  // namespace game
