#include "platform/native/AttributionSdk.h"

namespace platform::native {

void AttributionSdk::start(const std::string& developerKey, const std::string& appStoreAppId) {
    _started = true;
    _journal.record("attribution", "start",
                    {{"keyGiven", developerKey.empty() ? "false" : "true"}, {"appId", appStoreAppId}});
}

void AttributionSdk::appLaunched() {
    _journal.record("attribution", "app_launch");
}

void AttributionSdk::validateAndTrackPurchase(const std::string& publicKey, const std::string& signature,
                                              const std::string& purchaseData, const std::string& price,
                                              const std::string& currency) {
    _journal.record("attribution", "validate_purchase",
                    {{"keyGiven", publicKey.empty() ? "false" : "true"},
                     {"signatureBytes", std::to_string(signature.size())},
                     {"dataBytes", std::to_string(purchaseData.size())},
                     {"price", price},
                     {"currency", currency}});
}

void AttributionSdk::setUserId(const std::string& userId) {
    _userId = userId;
    _journal.record("attribution", "set_user_id", {{"userId", userId}});
}

}  // namespace platform::native
