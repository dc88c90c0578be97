#include "game/application/RoomConfig.h"

namespace game {

void RoomConfig::configure() {
    Notifications::mapSingletons(*_injector);
    AwaitingCommands::mapSingletons(*_injector);
}

}  // namespace game
