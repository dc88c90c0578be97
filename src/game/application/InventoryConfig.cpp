#include "game/application/InventoryConfig.h"

#include "game/command/buff/ApplyItemEffect.h"
#include "game/model/collections/Collections.h"
#include "game/model/research/ResearchesImp.h"
#include "game/model/social/UserWishes.h"
#include "game/notify/NtfApplyItemEffect.h"

namespace game {

void InventoryConfig::configure() {
    Notifications::mapSingletons(*_injector);
    // Runs inside the use's dispatch, so that what it changes is logged in the use's case.
    _commandMap->map<NtfApplyItemEffect, ApplyItemEffect>();
    Services::mapSingletons(*_injector);
    // Made with the profile, which it needs; it waits for the player before it brings
    // back the stored researches.
    _injector->map<Researches>().toSingleton<ResearchesImp>();
    _restart.listen([this] { RemovedOnRestart::removeMapped(*_injector); });
}

}  // namespace game
