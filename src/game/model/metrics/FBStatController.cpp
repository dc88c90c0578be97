#include "game/model/metrics/FBStatController.h"

#include "game/APIDataBase/DeviceInfo.h"

namespace game {

namespace {
bool onDevice() { return DeviceInfo::isAndroid() || DeviceInfo::isIOS(); }
}  // namespace

void FBStatController::logEvent(const std::string& name, double value) {
    if (!onDevice()) return;
    _journal->record("app_events", "log_event",
                     {{"name", name}, {"value", platform::core::Value::numberToText(value)}});
}

void FBStatController::logPurchase(const std::string& productId, const platform::core::Value& product) {
    if (!onDevice()) return;
    _journal->record("app_events", "log_purchase",
                     {{"product_id", productId},
                      {"price", product.get("price").toText()},
                      {"currency", product.get("currency").toText()},
                      {"name", product.get("name").toText()}});
}

}  // namespace game
