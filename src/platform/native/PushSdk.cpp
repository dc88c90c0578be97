/*
 * Records each call in the journal and answers the game directly, without an event loop. Consent
 * and settings are only stored for their getters; they do not hold back the other calls.
 */
#include "platform/native/PushSdk.h"

namespace platform::native {

namespace {

constexpr const char* SDK = "push";

std::string flag(bool on) {
    return on ? "true" : "false";
}

}  // namespace

void PushSdk::setSettings(const Settings& settings) {
    _settings = settings;
    _journal.record(SDK, "settings",
                    {{"auto_register", flag(settings.autoRegister)},
                     {"in_app_alerts", flag(settings.inAppAlerts)},
                     {"logging", flag(settings.logging)},
                     {"consent_required", flag(settings.consentRequired)}});
}

bool PushSdk::init(const std::string& appId) {
    _initialised = true;
    // Only the presence of the id is written, and an empty one still initialises.
    _journal.record(SDK, "init", {{"app_id", appId.empty() ? "absent" : "present"}});
    return true;
}

void PushSdk::setConsent(bool granted) {
    _consent = granted;
    _journal.record(SDK, "consent", {{"granted", flag(granted)}});
}

void PushSdk::requestIds(const IdsHandler& handler) {
    _journal.record(SDK, "ids");
    // The handler runs before requestIds returns, so the caller must be ready for the answer
    // already.
    if (handler) handler("");
}

void PushSdk::setReceivedHandler(ReceivedHandler handler) {
    _received = std::move(handler);
}

void PushSdk::receive(const std::string& title) {
    _journal.record(SDK, "received");
    // Without a handler the title is dropped; it is not kept for a later one.
    if (_received) _received(title);
}

}  // namespace platform::native
