#include "game/application/RoomConfig.h"

#include "game/model/room/OpenedRoom.h"
#include "game/model/room/roomMode/RoomModeFactories.h"

namespace game {

void RoomConfig::configure() {
    Notifications::mapSingletons(*_injector);
    AwaitingCommands::mapSingletons(*_injector);
    _injector->map<OpenedRoom>().asSingleton();
    _injector->map<RoomModeFactories>().asSingleton();
}

}  // namespace game
