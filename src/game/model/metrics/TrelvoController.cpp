#include "game/model/metrics/TrelvoController.h"

#include "game/APIDataBase/DeviceInfo.h"

namespace game {

namespace {
bool onDevice() { return DeviceInfo::isAndroid() || DeviceInfo::isIOS(); }
}  // namespace

void TrelvoController::registerUser(const std::string& userId, bool isNewUser) {
    if (!onDevice()) return;
    _journal->record("games_services", "register_user",
                     {{"user_id", userId}, {"new_user", isNewUser ? "true" : "false"}});
}

void TrelvoController::registerPurchase(const std::string& purchaseData, const std::string& signature) {
    if (!onDevice()) return;
    _journal->record("games_services", "register_purchase",
                     {{"data_bytes", std::to_string(purchaseData.size())},
                      {"signature_bytes", std::to_string(signature.size())}});
}

void TrelvoController::registerAttributionUser(const std::string& userId) {
    if (!onDevice()) return;
    _journal->record("attribution", "set_user_id", {{"user_id", userId}});
}

}  // namespace game
