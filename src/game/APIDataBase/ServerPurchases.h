#pragma once

#include <functional>
#include <string>

#include "platform/core/Value.h"

namespace game {

class ServerLink;

// Store purchases applied on the game server, and gifts sent to friends.
class ServerPurchases {
public:
    using GiftCallback = std::function<void(const platform::core::Value& answers)>;

    explicit ServerPurchases(ServerLink& link) : _link(link) {}

    void applyPurchase(const platform::core::Value& purchaseData);
    void sendPresentToFriend(const std::string& friendId, const std::string& presentId,
                             const std::string& giftType, GiftCallback callback);

private:
    void purchaseAnswer(const std::string& text);

    ServerLink& _link;
};

}  // namespace game
