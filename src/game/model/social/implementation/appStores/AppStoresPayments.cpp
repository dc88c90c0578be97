/*
 * Connects to the store, loads its products and unfinished purchases, and turns completed
 * purchases into pending entries for the game server. Control runs through callbacks: `init` leads
 * to `connected` or to a timed retry, and a purchase is added to the pending list before its
 * signal goes out. Callbacks that use the adapter are wrapped by `_liveness`, because the store or
 * the event loop may answer after it is gone.
 */
#include "game/model/social/implementation/appStores/AppStoresPayments.h"

#include "game/GlobalConst.h"
#include "game/model/metrics/TrelvoController.h"
#include "game/model/social/implementation/appStores/AppStoresSettings.h"
#include "platform/core/Log.h"

namespace game {

using platform::core::Value;
using platform::native::BillingSdk;

AppStoresPayments::AppStoresPayments(BillingSdk& billing, platform::runtime::EventLoop& loop,
                                     TrelvoController* trelvo)
    : _billing(billing), _loop(loop), _trelvo(trelvo) {}

AppStoresPayments::~AppStoresPayments() {
    // A retry may still be waiting when the adapter goes; cancelling it takes the timer off the
    // loop.
    _loop.cancel(_retry);
}

void AppStoresPayments::init() {
    // When the retry timer calls this, its handle is spent, so it is forgotten before a new one
    // can be stored.
    _retry = 0;
    _billing.init(AppStoresSettings::GOOGLE_SKUS(), AppStoresSettings::APPLE_SKUS(),
                  _liveness.guard([this](int status, const std::string& message) {
                      if (status == BillingSdk::FAILED) {
                          platform::core::trace("payments: the store did not connect (" + message +
                                                "); trying again in 5 s");
                          _retry = _loop.setTimeout(_liveness.guard([this] { init(); }), INIT_RETRY_MS);
                          return;
                      }
                      connected();
                  }));
}

void AppStoresPayments::connected() {
    // Assigning by product id means a repeated id overwrites its earlier entry instead of adding a
    // second one.
    for (const BillingSdk::Product& product : _billing.products())
        _products[product.productId] =
            InAppProduct{product.productId, product.title, product.price, product.currency};
    _billing.getPurchases(_liveness.guard([this](const std::optional<std::vector<Value>>& unfinished) {
        if (!unfinished) {
            platform::core::trace("payments: the store did not list its unfinished purchases");
            return;
        }
        // The list is filled before the signal, so a listener finds the unfinished purchases
        // already there.
        for (const Value& purchase : *unfinished) _purchases->add(purchase);
        _initSignal.dispatch();
    }));
    // This records the connection alone: it becomes true even when the unfinished purchases could
    // not be listed and `initSignal` stays silent.
    _inited = true;
}

void AppStoresPayments::startPurchase(const std::string& sku) {
    _billing.makePurchase(
        BillingSdk::PurchaseKind::Consumable, sku,
        _liveness.guard([this, sku](int status, const std::optional<Value>& purchase,
                                    const std::string& message, bool) {
            // A missing purchase counts as a failure whatever the status says, since the code
            // below dereferences it.
            if (status == BillingSdk::FAILED || !purchase) {
                platform::core::trace("payments: the purchase of " + sku + " did not complete (" + message +
                                      ")");
                return;
            }
            // On iOS the pending entry is an object holding the receipt beside the purchase;
            // elsewhere it is the bare purchase. Readers of the list must expect both shapes.
            if (GlobalConst::IS_IOS()) {
                Value wrapper = Value::object();
                wrapper.set("receipt", _billing.receipt());
                wrapper.set("purchase", *purchase);
                _purchases->add(wrapper);
            } else {
                _purchases->add(*purchase);
            }
            _purchaseCompleteSignal.dispatch();
            if (_trelvo) {
                const auto product = _products.find(sku);
                // Attribution gets the bare purchase on both platforms. An SKU the store did not
                // list is still reported, with empty title, price and currency.
                _trelvo->registerAttributionPurchase(
                    *purchase, product == _products.end() ? InAppProduct{sku, "", "", ""} : product->second);
            }
        }));
}

void AppStoresPayments::consumePurchase(const std::string& token) {
    // The callback captures nothing from the adapter, so it needs no liveness guard.
    _billing.consumePurchase(token, [](bool success) {
        if (!success) platform::core::trace("payments: the store did not consume a purchase");
    });
}

}  // namespace game
