#include "game/application/StoreConfig.h"

#include "game/command/store/BuyItem.h"

namespace game {

void StoreConfig::configure() {
    Notifications::mapSingletons(*_injector);
    _commandMap->map<NtfBuyButtonClicked, BuyItem>();
}

}  // namespace game
