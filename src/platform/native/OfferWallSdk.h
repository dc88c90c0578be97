#pragma once

#include <string>

#include "platform/native/EventJournal.h"

namespace platform::native {

// The desktop stand-in of the offer-wall and rewarded-video SDK. Connecting records
// the connection; the key is a setting of the build and is never written down. Its
// rewarded videos are played by RewardedVideoPlacement.
//
// The launch parameter `offer_wall_answer` "fail" makes every content request fail,
// connected or not.
class OfferWallSdk {
public:
    struct Settings {
        bool failRequests = false;
        // The settings the launch parameters give.
        static Settings fromLaunchParameters();
    };

    explicit OfferWallSdk(EventJournal& journal) : OfferWallSdk(journal, Settings()) {}
    OfferWallSdk(EventJournal& journal, Settings settings) : _journal(journal), _settings(settings) {}

    void connect(const std::string& sdkKey, bool logging);
    bool connected() const { return _connected; }
    // Whether a content request is answered with a video.
    bool servesContent() const { return _connected && !_settings.failRequests; }
    EventJournal& journal() const { return _journal; }

private:
    EventJournal& _journal;
    Settings _settings;
    bool _connected = false;
};

}  // namespace platform::native
