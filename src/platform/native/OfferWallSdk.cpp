#include "platform/native/OfferWallSdk.h"

namespace platform::native {

void OfferWallSdk::connect(const std::string& sdkKey, bool logging) {
    _connected = !sdkKey.empty();
    _journal.record("offer-wall", _connected ? "connect" : "connect-refused",
                    {{"logging", logging ? "true" : "false"}});
}

}  // namespace platform::native
