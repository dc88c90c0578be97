#include "game/model/metrics/FBStatController.h"

#include "game/GlobalConst.h"

namespace game {

namespace {
bool onDevice() {
    return GlobalConst::IS_ANDROID() || GlobalConst::IS_IOS();
}
}  // namespace

void FBStatController::init() {
    if (onDevice()) _sdk.init(APP_ID);
}

void FBStatController::logEvent(const std::string& name, double value) {
    if (onDevice()) _sdk.logEvent(name, value);
}

void FBStatController::logPurchase(const std::string& productId, const platform::core::Value& product) {
    if (onDevice())
        _sdk.logPurchase(productId, product.get("price").toText(), product.get("currency").toText(),
                         product.get("name").toText());
}

}  // namespace game
