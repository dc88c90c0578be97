#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/core/Value.h"
#include "platform/native/EventJournal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::native {

// The desktop stand-in of the stores' in-app billing service. Its catalogue is the
// build's "app:/billing/products.json" ({"products": [{"productId", "title", "price",
// "currency"}]}); a purchase is answered 1000 ms after it was asked for, with the token
// "token-<n>" (n counts up per storage folder); a purchase stays unconsumed, in the
// storage folder's "billing.json", until it is consumed, and is listed again at the
// next start. The journal hears "init", "products" {count}, "purchase" {sku, status} and
// "consume" {sku}; tokens, receipts and signatures never go there.
//
// The launch parameters steer it: `billing_answer` "cancel" or "fail" refuses every
// purchase that way, `billing_init_failures` <n> fails the first n connections.
class BillingSdk {
public:
    enum class PurchaseKind { Consumable, NonConsumable };
    enum Status { FAILED = 0, SUCCEEDED = 1 };

    static constexpr double ANSWER_DELAY_MS = 1000;
    static constexpr const char* PRODUCTS_URL = "app:/billing/products.json";
    static constexpr const char* STATE_FILE = "billing.json";

    struct Product {
        std::string productId;
        std::string currency;
        std::string price;
        std::string title;
    };
    struct Settings {
        // "", "cancel" or "fail".
        std::string answer;
        int initFailures = 0;
        // The settings the launch parameters give.
        static Settings fromLaunchParameters();
    };
    using InitCallback = std::function<void(int status, const std::string& message)>;
    using PurchasesCallback = std::function<void(const std::optional<std::vector<core::Value>>& purchases)>;
    // status, the purchase record ({"productId", "purchaseToken", "signature", "itemType"})
    // or nothing, a message, and whether the service has consumed the purchase itself.
    using PurchaseCallback = std::function<void(int status, const std::optional<core::Value>& purchase,
                                                const std::string& message, bool consumed)>;
    using ConsumeCallback = std::function<void(bool success)>;

    BillingSdk(runtime::EventLoop& loop, EventJournal& journal, const std::filesystem::path& storageFolder,
               Settings settings);

    // Answers on a later turn; the products are known from a successful answer on.
    void init(const std::vector<std::string>& androidSkus, const std::vector<std::string>& iosSkus,
              InitCallback callback);
    const std::vector<Product>& products() const { return _products; }
    // The purchases not consumed yet, this run's and earlier runs'; nothing before `init`
    // has succeeded.
    void getPurchases(PurchasesCallback callback);
    void makePurchase(PurchaseKind kind, const std::string& sku, PurchaseCallback callback);
    void consumePurchase(const std::string& token, ConsumeCallback callback);
    // The application's store receipt: a text that names the purchases made so far.
    std::string receipt() const;

private:
    core::Value loadState() const;
    void saveState(const core::Value& state) const;
    std::optional<std::vector<Product>> readCatalogue(const std::vector<std::string>& skus,
                                                      std::string& problem) const;

    runtime::EventLoop& _loop;
    EventJournal& _journal;
    std::filesystem::path _stateFile;
    Settings _settings;
    int _initAttempts = 0;
    bool _connected = false;
    std::vector<Product> _products;
    core::Liveness _liveness;
};

}  // namespace platform::native
