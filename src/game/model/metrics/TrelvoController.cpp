#include "game/model/metrics/TrelvoController.h"

#include "game/APIDataBase/DeviceInfo.h"

namespace game {

namespace {
bool onDevice() {
    return DeviceInfo::isAndroid() || DeviceInfo::isIOS();
}
}  // namespace

TrelvoController::TrelvoController(platform::native::GamesServicesSdk& sdk,
                                   platform::native::AttributionSdk& attribution)
    : _sdk(sdk), _attribution(attribution) {}

void TrelvoController::registerUser(const std::string& userId, bool isNewUser) {
    if (onDevice()) _sdk.registerUser(userId, isNewUser);
}

void TrelvoController::registerPurchase(const std::string& purchaseData, const std::string& signature) {
    if (onDevice()) _sdk.registerPurchase(purchaseData, signature);
}

void TrelvoController::registerAttributionUser(const std::string& userId) {
    if (onDevice()) _attribution.setUserId(userId);
}

}  // namespace game
