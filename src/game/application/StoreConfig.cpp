#include "game/application/StoreConfig.h"

namespace game {

void StoreConfig::configure() {
    Notifications::mapSingletons(*_injector);
}

}  // namespace game
