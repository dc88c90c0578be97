#pragma once

#include <functional>

#include "platform/display/EventDispatcher.h"
#include "platform/display/NativeStage.h"
#include "platform/native/GamesServicesSdk.h"

namespace game {

// The publisher's games-services SDK as the game uses it. Only Android and iOS have it:
// elsewhere `init` starts nothing and never answers.
class TrelvoController {
public:
    TrelvoController(platform::native::GamesServicesSdk& sdk, platform::display::NativeStage& stage);
    ~TrelvoController();
    TrelvoController(const TrelvoController&) = delete;
    TrelvoController& operator=(const TrelvoController&) = delete;

    // Starts the SDK and returns at once; its answer goes to `callback`. On a yes the SDK
    // hears every activation and deactivation of the application from then on, and one
    // activation at once.
    void init(std::function<void(bool)> callback);

private:
    void hookActivation();

    platform::native::GamesServicesSdk& _sdk;
    platform::display::NativeStage& _stage;
    platform::display::EventDispatcher::ListenerId _activate = 0;
    platform::display::EventDispatcher::ListenerId _deactivate = 0;
};

}  // namespace game
