#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class Anomaly;
class CurrentScreen;
class OpenedRoom;

// Leaves the room: the play ends (its controller is removed, which takes the score and
// the power-ups out of the injector; the controller and the search list's collection
// are unmapped) and the game returns to the map behind the splash, or behind the black
// fade when screens (an interview) are queued to run before the map.
class CloseRoom {
public:
    void inject(platform::mvc::Injector& in);
    void execute();

    // Removes the room controller and the search list's collection with their mappings;
    // nothing for those not mapped.
    static void endPlay(platform::mvc::Injector& in);

private:
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<Anomaly> _anomaly;
};

}  // namespace game
