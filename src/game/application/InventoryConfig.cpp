#include "game/application/InventoryConfig.h"

#include "game/model/collections/Collections.h"

namespace game {

void InventoryConfig::configure() {
    Notifications::mapSingletons(*_injector);
    AwaitingCommands::mapSingletons(*_injector);
    Services::mapSingletons(*_injector);
    _restart.listen([this] { Services::removeMapped(*_injector); });
}

}  // namespace game
