#include "platform/native/AppEventsSdk.h"

#include "platform/core/Value.h"

namespace platform::native {

void AppEventsSdk::init(const std::string& appId) {
    _initialised = true;
    _journal.record("app-events", "init", {{"appId", appId}});
}

void AppEventsSdk::logEvent(const std::string& name, double value) {
    _journal.record("app-events", "log_event", {{"name", name}, {"value", core::Value::numberToText(value)}});
}

void AppEventsSdk::logPurchase(double amount, const std::string& currency, const std::string& productId,
                               const std::string& title) {
    _journal.record("app-events", "log_purchase",
                    {{"amount", core::Value::numberToText(amount)},
                     {"currency", currency},
                     {"product_id", productId},
                     {"title", title}});
}

}  // namespace platform::native
