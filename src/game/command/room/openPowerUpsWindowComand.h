#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class ActorInjector;
class PlayRoomProfile;
class WindowsList;

// A room chosen on the map or in the quest window: its enter window goes to the windows
// list (it waits in the queue while another window is open). The power-up registry is
// made, mapped and registered first unless one is mapped already.
class openPowerUpsWindowComand {
public:
    void inject(platform::mvc::Injector& in);
    void execute(const std::shared_ptr<PlayRoomProfile>& profile);

private:
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<ActorInjector> _actorInjector;
};

}  // namespace game
