#pragma once

#include <string>

#include "platform/native/OfferWallSdk.h"

namespace game {

// The offer-wall and rewarded-video SDK. Its key is a setting of the run, never part of
// the code; without one the SDK refuses the connection and the game goes on without
// offers, as it does on a desktop, where it is never connected.
class OfferWallController {
public:
    OfferWallController(platform::native::OfferWallSdk& sdk, std::string sdkKey)
        : _sdk(sdk), _sdkKey(std::move(sdkKey)) {}

    // The first call sets the SDK up; later calls (each start after a restart) do nothing.
    void init();
    // The SDK, whose rewarded videos the rooms show.
    platform::native::OfferWallSdk& sdk() const { return _sdk; }

private:
    platform::native::OfferWallSdk& _sdk;
    std::string _sdkKey;
    bool _created = false;
};

}  // namespace game
