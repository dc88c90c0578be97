#include "game/application/InventoryConfig.h"

namespace game {

void InventoryConfig::configure() {
    Notifications::mapSingletons(*_injector);
    AwaitingCommands::mapSingletons(*_injector);
}

}  // namespace game
