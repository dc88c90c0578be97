#pragma once

#include <functional>
#include <string>

#include "platform/native/EventJournal.h"

namespace platform::native {

// The desktop stand-in of the push-notification service's SDK. It registers nothing with
// any service: every step goes to the event journal under the sdk "push" ("settings",
// "init", "consent", "ids"). The application id and the device's push ids are secrets
// of the product and the device: the journal and the log say only whether one is there.
class PushSdk {
public:
    struct Settings {
        bool autoRegister = true;
        bool inAppAlerts = false;
        bool logging = false;
        bool consentRequired = false;
    };
    using IdsHandler = std::function<void(const std::string& pushId)>;
    using ReceivedHandler = std::function<void(const std::string& title)>;

    explicit PushSdk(EventJournal& journal, bool supported = true)
        : _journal(journal), _supported(supported) {}

    bool isSupported() const { return _supported; }
    void setSettings(const Settings& settings);
    // True: a desktop has nothing to refuse.
    bool init(const std::string& appId);
    void setConsent(bool granted);
    // The device's push id (none on a desktop: the handler hears "").
    void requestIds(const IdsHandler& handler);
    void setReceivedHandler(ReceivedHandler handler);
    // A remote notification arrives.
    void receive(const std::string& title);

    bool initialised() const { return _initialised; }
    bool consent() const { return _consent; }
    const Settings& settings() const { return _settings; }

private:
    EventJournal& _journal;
    bool _supported;
    bool _initialised = false;
    bool _consent = false;
    Settings _settings;
    ReceivedHandler _received;
};

}  // namespace platform::native
