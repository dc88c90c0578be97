#include "game/application/StoreConfig.h"

#include "game/command/store/BuyItem.h"
#include "game/model/store/WaitingBuyRequest.h"

namespace game {

void StoreConfig::configure() {
    Notifications::mapSingletons(*_injector);
    // The request that waits for its accept dialog, one for every buy request.
    _injector->map<WaitingBuyRequest>().asSingleton();
    _commandMap->map<NtfBuyButtonClicked, BuyItem>();
}

}  // namespace game
