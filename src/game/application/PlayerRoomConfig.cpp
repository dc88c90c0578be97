#include "game/application/PlayerRoomConfig.h"

#include "game/model/playerRoom/DecorController.h"
#include "game/view/playerRoom/PlayerRoomNavigator.h"

namespace game {

void PlayerRoomConfig::configure() {
    Notifications::mapSingletons(*_injector);
    Services::mapSingletons(*_injector);
    _restart.listen([this] { Services::removeMapped(*_injector); });
}

}  // namespace game
