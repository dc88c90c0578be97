#pragma once

namespace platform::native {
class PushSdk;
}

namespace game {

// Registers the device with the push-notification service, whose SDK then shows what it
// sends; the game itself does not react to push notifications.
class PushNotifyController {
public:
    // Where push is supported: the settings, the SDK started with the platform's
    // application id (a setting of the build) and, once started, the user's consent
    // recorded and the push ids and arrivals logged (their presence only).
    static void init(platform::native::PushSdk& sdk, bool android);
};

}  // namespace game
