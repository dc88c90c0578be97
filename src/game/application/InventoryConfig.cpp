#include "game/application/InventoryConfig.h"

#include "game/command/buff/ApplyItemEffect.h"
#include "game/model/collections/Collections.h"
#include "game/model/social/UserWishes.h"
#include "game/notify/NtfApplyItemEffect.h"

namespace game {

void InventoryConfig::configure() {
    Notifications::mapSingletons(*_injector);
    // Runs inside the use's dispatch, so that what it changes is logged in the use's case.
    _commandMap->map<NtfApplyItemEffect, ApplyItemEffect>();
    Services::mapSingletons(*_injector);
    _restart.listen([this] { Services::removeMapped(*_injector); });
}

}  // namespace game
