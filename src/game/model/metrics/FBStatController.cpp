#include "game/model/metrics/FBStatController.h"

#include "game/APIDataBase/DeviceInfo.h"

namespace game {

namespace {
bool onDevice() {
    return DeviceInfo::isAndroid() || DeviceInfo::isIOS();
}
}  // namespace

void FBStatController::logEvent(const std::string& name, double value) {
    if (onDevice()) _sdk.logEvent(name, value);
}

void FBStatController::logPurchase(const std::string& productId, const platform::core::Value& product) {
    if (onDevice())
        _sdk.logPurchase(productId, product.get("price").toText(), product.get("currency").toText(),
                         product.get("name").toText());
}

}  // namespace game
