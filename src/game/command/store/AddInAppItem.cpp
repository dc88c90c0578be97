/*
 * Turns one purchase record into items, statistics and a window. execute turns away records
 * without ids, then payments that alreadyCharged finds in the stored list or among the pending
 * statistics, and only then credits. rememberCharged stores the id straight after the charge,
 * before the offer and window steps, so a failure in those does not lead to a second credit.
 */
#include "game/command/store/AddInAppItem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/GlobalConst.h"
#include "game/asset/common/bank/BankAssetList.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/dataStorage/table/UserMetricsTableRecord.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/social/SocialController.h"
#include "game/model/windows/WindowsList.h"
#include "game/view/windows/InfoWindowView.h"
#include "platform/core/Log.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

using platform::core::Value;

void AddInAppItem::inject(platform::mvc::Injector& in) {
    in.fill(_items, _social, _windowsList);
    // Either pointer may stay null: markOfferBought then does nothing, and execute logs an error
    // when the metrics are missing.
    if (in.hasMapping<UserMetricsTableRecord>()) in.fill(_metrics);
    if (in.hasMapping<CommonAssets>()) in.fill(_common);
}

void AddInAppItem::execute(const Value& record) {
    const std::string paymentId = record.get("payment_id").toText();
    const std::string itemId = record.get("item_id").toText();
    if (paymentId.empty() || itemId.empty()) {
        platform::core::Log::error(
            "purchase: a record without \"payment_id\" or \"item_id\" is not credited");
        return;
    }
    if (alreadyCharged(paymentId)) {
        platform::core::trace("purchase: payment " + paymentId + " is credited already");
        return;
    }
    // The fraction is dropped and a negative amount becomes 0: 12.9 credits 12, and -5 credits
    // nothing.
    const int64_t amount = std::max<int64_t>(0, static_cast<int64_t>(record.get("amount").toNumber()));
    const bool currency = itemId == ItemsController::HARD || itemId == ItemsController::SOFT;
    // Read before the flag is set below, or no purchase would count as the first. Without metrics
    // each purchase counts as the first, so 100 of a currency become 200.
    const bool firstPurchase = !_metrics || !_metrics->hasPurchase();
    const int64_t credited = currency && firstPurchase ? amount * 2 : amount;
    Value args = Value::object();
    args.set("payment_id", record.get("payment_id"));
    {
        // The braces bound the life of this case: the items, the flag and the charged action fall
        // inside it, the later steps outside.
        const Statistics::Case charge(StatisticsEvent(StatisticsEventType::PURCHASE_CHARGE, args));
        _items->addPurchased(
            itemId, static_cast<int32_t>(std::min<int64_t>(credited, std::numeric_limits<int32_t>::max())));
        if (_metrics)
            _metrics->setHasPurchase(true);
        else
            platform::core::Log::error(
                "purchase: no player metrics are mapped; the first-purchase flag is not set");
        Statistics::addAction(StatisticsAction("purchase", paymentId, "charged", true));
    }
    rememberCharged(paymentId);
    markOfferBought(record.get("product_id").toText());
    _social->removeWaitingWindow();
    const auto item = _items->getItemAsset(itemId);
    if (!item) {
        // The credit stands at this point; an unknown item only costs the player the info window.
        platform::core::Log::warning("purchase: payment " + paymentId + " credited " +
                                     std::to_string(credited) + " of \"" + itemId +
                                     "\", which the configuration does not know");
        return;
    }
    _windowsList->addWindow(std::make_shared<InfoWindowView>(item, InfoWindowView::PURCHASE_DONE));
}

void AddInAppItem::markOfferBought(const std::string& productId) {
    if (productId.empty() || !_common || !_metrics) return;
    const auto packs = _common->bankAssetList();
    const auto offer = packs ? packs->oneTimeOffer() : nullptr;
    // An offer already marked returns here, so its statistics case is opened once.
    if (!offer || offer->sku().value_or("") != productId || _metrics->offerBuyed()) return;
    Value args = Value::object();
    args.set("product_ID", productId);
    const Statistics::Case bought(StatisticsEvent(StatisticsEventType::OFFER_BUYED, args));
    _metrics->setOfferBuyed(true);
}

// Needs both sources: the stored list knows payments whose action is no longer pending, and the
// pending actions know a charge whose id has not reached the list. Ids are compared as text.
bool AddInAppItem::alreadyCharged(const std::string& paymentId) {
    const auto store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    const Value charged = store->get(STORE_CHARGED);
    if (charged.isList())
        for (const Value& id : charged.asList())
            if (id.toText() == paymentId) return true;
    const Value pending = store->getTracked(Statistics::STORE_KEY).get(Statistics::ACTIONS);
    if (pending.isList())
        for (const Value& entry : pending.asList()) {
            const Value context = entry.get("context");
            if (context.get("@type").toText() == StatisticsEventType::PURCHASE_CHARGE &&
                context.get("payment_id").toText() == paymentId)
                return true;
        }
    return false;
}

void AddInAppItem::rememberCharged(const std::string& paymentId) {
    const auto store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    const Value charged = store->get(STORE_CHARGED);
    Value::List ids = charged.isList() ? charged.asList() : Value::List{};
    ids.push_back(paymentId);
    // Ids are appended, so the oldest stand in front and go first: with 65 ids one is erased and
    // the latest 64 stay.
    if (ids.size() > CHARGED_KEPT) ids.erase(ids.begin(), ids.end() - CHARGED_KEPT);
    store->set(STORE_CHARGED, Value::list(std::move(ids)));
    store->flush();
}

}  // namespace game
