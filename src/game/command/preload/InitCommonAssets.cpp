/*
 * Registers CommonAssets as an eager singleton through the injector kept by inject().
 */
#include "game/command/preload/InitCommonAssets.h"

#include "game/model/assets/CommonAssets.h"

namespace game {

void InitCommonAssets::execute() {
    _injector->map<CommonAssets>().asEagerSingleton();
}

}  // namespace game
