#include "game/application/PlayerRoomConfig.h"

namespace game {

void PlayerRoomConfig::configure() {
    Notifications::mapSingletons(*_injector);
}

}  // namespace game
