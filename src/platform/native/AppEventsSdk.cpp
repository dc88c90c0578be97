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

void AppEventsSdk::logPurchase(const std::string& productId, const std::string& price,
                               const std::string& currency, const std::string& name) {
    _journal.record("app-events", "log_purchase",
                    {{"productId", productId}, {"price", price}, {"currency", currency}, {"name", name}});
}

}  // namespace platform::native
