#pragma once

#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"

namespace game {

class CommonAssets;
class ItemsController;
class SocialController;
class UserMetricsTableRecord;
class WindowsList;

// Credits one purchase record of the game server ({"payment_id", "item_id", "amount"})
// inside a "purchase_charge" case that marks the payment charged. Currency is doubled
// on the player's first purchase ever (the first record credited, of whatever kind, sets
// the flag). The waiting window closes and an info window says what came. A payment is
// credited once: the server offers a record until it has the charged mark, so a record
// delivered again (by the session start and a poll alike) whose id has a pending case
// or is among the ids charged lately (kept in the local store) is passed over. A record
// of the bank's one-time offer (its "product_id" is the offer's SKU) marks the offer
// bought, in the case "offer_buyed", whether a bank is open or not.
class AddInAppItem {
public:
    static constexpr const char* STORE_CHARGED = "chargedPurchases";
    static constexpr size_t CHARGED_KEPT = 64;

    void inject(platform::mvc::Injector& in);
    void execute(const platform::core::Value& record);

    static bool alreadyCharged(const std::string& paymentId);

private:
    static void rememberCharged(const std::string& paymentId);
    void markOfferBought(const std::string& productId);

    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<SocialController> _social;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<UserMetricsTableRecord> _metrics;
    std::shared_ptr<CommonAssets> _common;
};

}  // namespace game
