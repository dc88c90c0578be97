/*
 * Reports a store purchase to the game server, consumes what the answer settles, and sends gifts
 * to friends. The platform decides which purchase fields go into the form, and the answer is a
 * list whose entries each lead either to a consume and a logged purchase or to the purchase-fail
 * notification. A purchase request that fails takes the link's common failure; a gift that fails
 * is not passed on to its caller.
 */
#include "game/APIDataBase/ServerPurchases.h"

#include "game/APIDataBase/DeviceInfo.h"
#include "game/APIDataBase/RequestBuilder.h"
#include "game/APIDataBase/ServerAnswer.h"
#include "game/APIDataBase/ServerLink.h"
#include "game/APIDataBase/ServerResponseConst.h"
#include "game/model/metrics/FBStatController.h"
#include "game/model/metrics/TrelvoController.h"
#include "game/model/social/SocialController.h"
#include "game/notify/NtfPurchaseFail.h"
#include "platform/runtime/WebRequest.h"

namespace game {

using platform::core::Value;
using platform::runtime::FormPairs;
using Const = ServerResponseConst;

void ServerPurchases::applyPurchase(const Value& purchaseData, const PurchaseSettled& settled) {
    const std::string platformKey = RequestBuilder::platformKey();
    FormPairs pairs{{"platform", platformKey}};
    const auto trelvo = _link.collaborator<TrelvoController>("games-services controller");
    // iOS keeps the product id inside `purchase`, beside the receipt; Android has its fields at
    // the top level. On another platform the form holds `platform` alone and still goes.
    if (DeviceInfo::isIOS()) {
        const Value purchase = purchaseData.get("purchase");
        const std::string receipt = purchaseData.get("receipt").toText();
        const std::string productId = purchase.get("productId").toText();
        pairs.emplace_back("receipt", receipt);
        pairs.emplace_back("product_id", productId);
        if (trelvo) trelvo->registerPurchase(receipt, productId);
    } else if (DeviceInfo::isAndroid()) {
        pairs.emplace_back("purchase_token", purchaseData.get("purchaseToken").toText());
        pairs.emplace_back("product_id", purchaseData.get("productId").toText());
        if (trelvo) trelvo->registerPurchase(purchaseData.toJson(), purchaseData.get("signature").toText());
    }
    _link.send(
        RequestBuilder::getRequest(RequestBuilder::PAYMENTS_APPLY_PURCHASE, pairs),
        [this, settled](const std::string& answerText) {
            // The entries are worked through before `settled` runs. True says only that an answer
            // came: a refused purchase gives the fail notification and then true as well.
            purchaseAnswer(answerText);
            if (settled) settled(true);
        },
        [this, settled] {
            _link.errorHandler();
            if (settled) settled(false);
        });
}

void ServerPurchases::purchaseAnswer(const std::string& answerText) {
    const auto answer = ServerAnswer::parse(answerText);
    // An unreadable answer, an error and a payload that is no list end alike, with one
    // notification and nothing consumed. An empty list passes and does nothing.
    if (!answer || answer->isError() || !answer->data().isList()) {
        _link.ntfPurchaseFail->dispatch();
        return;
    }
    const auto stat = _link.collaborator<FBStatController>("app-events controller");
    for (const Value& entry : answer->data().asList()) {
        const std::string status = ServerLink::text(entry.get("status"));
        // A wrong-account entry is consumed and logged like a completed one. Any other status, a
        // non-text one included, notifies once per entry: two `completed` and one
        // `product_not_found` give two consumes and one notification.
        if (status == Const::PURCHASE_COMLETED || status == Const::PURCHASE_WRONG_ACCOUNT) {
            _link.social->consumePurchse(entry.get("transaction_id").toText());
            const std::string productId = entry.get("product_id").toText();
            if (stat) stat->logPurchase(productId, productOf(productId));
        } else {
            _link.ntfPurchaseFail->dispatch();
        }
    }
}

InAppProduct ServerPurchases::productOf(const std::string& sku) const {
    if (const auto& payments = _link.social->paymentAdapter()) {
        const auto product = payments->products().find(sku);
        if (product != payments->products().end()) return product->second;
    }
    // Reached without a payment adapter as well as for an unlisted SKU, so the purchase is logged
    // either way, with the SKU as the only filled text.
    return InAppProduct{sku, "", "", ""};
}

void ServerPurchases::sendPresentToFriend(const std::string& friendId, const std::string& presentId,
                                          const std::string& giftType, GiftCallback callback) {
    auto request = RequestBuilder::getRequest(
        RequestBuilder::USERS_SEND_GIFT,
        FormPairs{{"auth_key", friendId}, {"type", giftType}, {"item_id", presentId}, {"amount", "1"}});
    _link.send(request, [callback = std::move(callback)](const std::string& answerText) {
        const auto answer = ServerAnswer::parse(answerText);
        if (!answer) return;  // unreadable: as a failure, the caller hears nothing
        // An error answer does reach the caller, since the whole root is passed on, wrapped in a
        // list of one.
        if (callback) callback(Value::list({answer->root()}));
    });
}

}  // namespace game
