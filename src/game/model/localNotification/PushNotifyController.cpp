/*
 * Starts the push SDK in a fixed order: settings first, then the start with the platform's app id,
 * and only after a successful start the consent, the id request and the arrival handler.
 */
#include "game/model/localNotification/PushNotifyController.h"

#include "platform/core/Log.h"
#include "platform/native/PushSdk.h"

#ifndef KESTROVA_PUSH_ANDROID_ID
#define KESTROVA_PUSH_ANDROID_ID ""
#endif
#ifndef KESTROVA_PUSH_IOS_ID
#define KESTROVA_PUSH_IOS_ID ""
#endif

namespace game {

void PushNotifyController::init(platform::native::PushSdk& sdk, bool android) {
    if (!sdk.isSupported()) return;
    sdk.setSettings({.autoRegister = true, .inAppAlerts = false, .logging = false, .consentRequired = false});
    // The app ids are build settings; either may be empty.
    const char* appId = KESTROVA_PUSH_IOS_ID;
    if (android) appId = KESTROVA_PUSH_ANDROID_ID;
    if (!sdk.init(appId)) {
        platform::core::Log::warning("push: the push service did not start");
        return;
    }
    sdk.setConsent(true);
    // Neither this callback nor the arrival handler captures anything, so they depend on no
    // object's lifetime, and they log neither the id nor the message.
    sdk.requestIds([](const std::string& pushId) {
        platform::core::Log::info(pushId.empty() ? "push: the device has no push id"
                                                 : "push: the device has a push id");
    });
    sdk.setReceivedHandler(
        [](const std::string&) { platform::core::Log::info("push: a notification arrived"); });
}

}  // namespace game
