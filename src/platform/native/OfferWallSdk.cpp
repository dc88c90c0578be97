/*
 * Turns a launch parameter into settings and tracks whether the last connection attempt was given
 * a key.
 */
#include "platform/native/OfferWallSdk.h"

#include "platform/core/Log.h"
#include "platform/runtime/LaunchParameters.h"

namespace platform::native {

OfferWallSdk::Settings OfferWallSdk::Settings::fromLaunchParameters() {
    Settings settings;
    const auto& parameters = runtime::LaunchParameters::get();
    if (const auto answer = parameters.find("offer_wall_answer"); answer != parameters.end()) {
        // Any other value leaves failRequests false and is only logged.
        if (answer->second == "fail")
            settings.failRequests = true;
        else
            core::Log::warning("offer wall: offer_wall_answer is \"fail\", not \"" + answer->second +
                               "\"; videos load");
    }
    return settings;
}

void OfferWallSdk::connect(const std::string& sdkKey, bool logging) {
    // An empty key is refused, and also ends a connection made earlier, so servesContent() turns
    // false.
    _connected = !sdkKey.empty();
    _journal.record("offer-wall", _connected ? "connect" : "connect-refused",
                    {{"logging", logging ? "true" : "false"}});
}

}  // namespace platform::native
