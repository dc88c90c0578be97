#pragma once

#include "game/application/FeatureConfig.h"
#include "game/application/TypeList.h"
#include "game/model/RestartListener.h"
#include "game/notify/NtfAppTimerComplete.h"
#include "game/notify/NtfAppTimerStarted.h"

namespace game {

class Collections;
class Researches;
class UserWishes;

// The inventory's wiring: the notifications of the laboratory's timers, what a used item
// does, the collections, the wish list and the laboratories' researches, which the
// restart request removes again.
class InventoryConfig : public FeatureConfig {
public:
    // Mapped as singletons, first.
    using Notifications = TypeList<NtfAppTimerStarted, NtfAppTimerComplete>;

    // The services, made on first request.
    using Services = TypeList<Collections, UserWishes>;
    // Removed on restart in this order.
    using RemovedOnRestart = TypeList<Collections, UserWishes, Researches>;

    void configure();

private:
    RestartListener _restart;
};

}  // namespace game
