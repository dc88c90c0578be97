#pragma once

#include <memory>

#include "game/view/screen/ScreenReadyReport.h"
#include "platform/mvc/Injector.h"

namespace game {

class CurrentScreen;
class PlayerRoomNavigator;
class PlayerRoomScreenView;

// Starts the player's apartment screen, which has nothing to load yet: it is reported
// ready at once.
class PlayerRoomScreenMediator {
public:
    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    std::shared_ptr<PlayerRoomScreenView> _view;
    std::shared_ptr<CurrentScreen> _currentScreen;
    ScreenReadyReport _ready;
    bool _profileReady = false;
    // None where the player room's wiring is not part of the context.
    std::shared_ptr<PlayerRoomNavigator> _navigator;
};

}  // namespace game
