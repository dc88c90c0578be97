#pragma once

#include <string>

#include "platform/native/EventJournal.h"

namespace platform::native {

// The desktop stand-in of the offer-wall and rewarded-video SDK. Connecting records
// the connection; the key is a setting of the build and is never written down. Its
// rewarded videos are played by RewardedVideoPlacement.
class OfferWallSdk {
public:
    explicit OfferWallSdk(EventJournal& journal) : _journal(journal) {}

    void connect(const std::string& sdkKey, bool logging);
    bool connected() const { return _connected; }
    EventJournal& journal() const { return _journal; }

private:
    EventJournal& _journal;
    bool _connected = false;
};

}  // namespace platform::native
