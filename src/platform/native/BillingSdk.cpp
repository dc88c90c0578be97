#include "platform/native/BillingSdk.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/core/Log.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/LaunchParameters.h"

namespace platform::native {

using core::Value;

namespace {

constexpr const char* SDK = "billing";

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string textOf(const Value& record, const char* name) {
    const Value value = record.get(name);
    return value.isText() ? value.asText() : std::string();
}

}  // namespace

BillingSdk::Settings BillingSdk::Settings::fromLaunchParameters() {
    Settings settings;
    const auto& parameters = runtime::LaunchParameters::get();
    if (const auto answer = parameters.find("billing_answer"); answer != parameters.end()) {
        if (answer->second == "cancel" || answer->second == "fail")
            settings.answer = answer->second;
        else
            core::Log::warning("billing: billing_answer is \"cancel\" or \"fail\", not \"" + answer->second +
                               "\"; purchases succeed");
    }
    if (const auto failures = parameters.find("billing_init_failures"); failures != parameters.end()) {
        const std::string& text = failures->second;
        if (!text.empty() && text.size() < 6 &&
            std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; }))
            settings.initFailures = std::stoi(text);
        else
            core::Log::warning("billing: billing_init_failures is a whole number, not \"" + text + "\"");
    }
    return settings;
}

BillingSdk::BillingSdk(runtime::EventLoop& loop, EventJournal& journal,
                       const std::filesystem::path& storageFolder, Settings settings)
    : _loop(loop),
      _journal(journal),
      _stateFile(storageFolder / STATE_FILE),
      _settings(std::move(settings)) {}

Value BillingSdk::loadState() const {
    const auto text = readFile(_stateFile);
    if (text) try {
            const Value state = Value::fromJson(*text);
            if (state.isObject()) return state;
        } catch (const std::exception& error) {
            core::Log::warning("billing: " + _stateFile.string() + " is broken (" + error.what() +
                               "); starting without earlier purchases");
        }
    Value state = Value::object();
    state.set("issued", 0);
    state.set("unconsumed", Value::list());
    return state;
}

void BillingSdk::saveState(const Value& state) const {
    const std::filesystem::path temporary = _stateFile.string() + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << state.toJson();
        if (!file) {
            core::Log::error("billing: cannot write " + temporary.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, _stateFile, error);
    if (error) core::Log::error("billing: cannot replace " + _stateFile.string() + ": " + error.message());
}

std::optional<std::vector<BillingSdk::Product>> BillingSdk::readCatalogue(
    const std::vector<std::string>& skus, std::string& problem) const {
    const auto path = runtime::ApplicationFolders::current().resolve(PRODUCTS_URL);
    const auto text = path ? readFile(*path) : std::nullopt;
    if (!text) {
        problem = std::string(PRODUCTS_URL) + " cannot be read";
        return std::nullopt;
    }
    Value catalogue;
    try {
        catalogue = Value::fromJson(*text).get("products");
    } catch (const std::exception& error) {
        problem = std::string(PRODUCTS_URL) + " is broken (" + error.what() + ")";
        return std::nullopt;
    }
    if (!catalogue.isList()) {
        problem = std::string(PRODUCTS_URL) + " has no \"products\" list";
        return std::nullopt;
    }
    // The store knows only what it sells: a requested id outside the catalogue is left out.
    std::vector<Product> products;
    for (const Value& entry : catalogue.asList()) {
        Product product{textOf(entry, "productId"), textOf(entry, "currency"), textOf(entry, "price"),
                        textOf(entry, "title")};
        if (std::find(skus.begin(), skus.end(), product.productId) != skus.end())
            products.push_back(std::move(product));
    }
    return products;
}

void BillingSdk::init(const std::vector<std::string>& androidSkus, const std::vector<std::string>& iosSkus,
                      InitCallback callback) {
    _journal.record(SDK, "init");
    std::vector<std::string> skus = androidSkus;
    skus.insert(skus.end(), iosSkus.begin(), iosSkus.end());
    _loop.callLater(_liveness.guard([this, skus = std::move(skus), callback = std::move(callback)] {
        if (_initAttempts++ < _settings.initFailures) {
            callback(FAILED, "the billing service is not available");
            return;
        }
        std::string problem;
        const auto products = readCatalogue(skus, problem);
        if (!products) {
            core::Log::warning("billing: " + problem);
            callback(FAILED, problem);
            return;
        }
        _products = *products;
        _connected = true;
        _journal.record(SDK, "products", {{"count", std::to_string(_products.size())}});
        callback(SUCCEEDED, "");
    }));
}

void BillingSdk::getPurchases(PurchasesCallback callback) {
    _loop.callLater(_liveness.guard([this, callback = std::move(callback)] {
        if (!_connected) {
            callback(std::nullopt);
            return;
        }
        const Value unconsumed = loadState().get("unconsumed");
        std::vector<Value> purchases;
        if (unconsumed.isList())
            for (const Value& entry : unconsumed.asList())
                if (entry.isObject()) purchases.push_back(entry);
        callback(purchases);
    }));
}

void BillingSdk::makePurchase(PurchaseKind kind, const std::string& sku, PurchaseCallback callback) {
    _loop.setTimeout(_liveness.guard([this, kind, sku, callback = std::move(callback)] {
        const bool known = std::any_of(_products.begin(), _products.end(),
                                       [&](const Product& product) { return product.productId == sku; });
        std::string status = _settings.answer.empty() ? "purchased" : _settings.answer;
        if (status == "purchased" && (!_connected || !known)) status = "unknown_product";
        _journal.record(SDK, "purchase", {{"sku", sku}, {"status", status}});
        if (status != "purchased") {
            callback(FAILED, std::nullopt, status == "cancel" ? "cancelled by the player" : status, false);
            return;
        }
        Value state = loadState();
        const int issued = state.get("issued").toInt32() + 1;
        state.set("issued", issued);
        Value purchase = Value::object();
        purchase.set("productId", sku);
        purchase.set("purchaseToken", "token-" + std::to_string(issued));
        purchase.set("orderId", "order-" + std::to_string(issued));
        purchase.set("signature", "signature-" + std::to_string(issued));
        purchase.set("itemType", kind == PurchaseKind::Consumable ? "consumable" : "non_consumable");
        Value unconsumed = state.get("unconsumed");
        if (!unconsumed.isList()) unconsumed = Value::list();
        unconsumed.push(purchase);
        state.set("unconsumed", unconsumed);
        saveState(state);
        callback(SUCCEEDED, purchase, "", false);
    }),
                     ANSWER_DELAY_MS);
}

void BillingSdk::consumePurchase(const std::string& token, ConsumeCallback callback) {
    _loop.callLater(_liveness.guard([this, token, callback = std::move(callback)] {
        Value state = loadState();
        const Value unconsumed = state.get("unconsumed");
        Value kept = Value::list();
        std::string sku;
        if (unconsumed.isList())
            for (const Value& entry : unconsumed.asList()) {
                if (sku.empty() && textOf(entry, "purchaseToken") == token)
                    sku = textOf(entry, "productId");
                else
                    kept.push(entry);
            }
        if (sku.empty()) {
            if (callback) callback(false);
            return;
        }
        state.set("unconsumed", kept);
        saveState(state);
        _journal.record(SDK, "consume", {{"sku", sku}});
        if (callback) callback(true);
    }));
}

std::string BillingSdk::receipt() const {
    const Value state = loadState();
    return "receipt-" + std::to_string(state.get("issued").toInt32());
}

}  // namespace platform::native
