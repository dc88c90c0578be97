#pragma once

#include "game/application/FeatureConfig.h"
#include "game/application/TypeList.h"
#include "game/model/RestartListener.h"
#include "game/notify/NtfDecorIndicatorChanged.h"
#include "game/notify/NtfDecorNewUpgradeAvailable.h"
#include "game/notify/NtfDecorSelected.h"
#include "game/notify/NtfDecorSkinReady.h"
#include "game/notify/NtfDecorUpgradeComplete.h"
#include "game/notify/NtfDecorUpgradeDismissed.h"
#include "game/notify/NtfDecorUpgradeStarted.h"

namespace game {

class DecorController;
class PlayerRoomNavigator;

// The player room's wiring: its notifications, the navigator and the decor pieces'
// controller, which the restart request removes again, the windows the controller opens,
// and the apartment's views with their mediators.
class PlayerRoomConfig : public FeatureConfig {
public:
    // Mapped as singletons, first.
    using Notifications =
        TypeList<NtfDecorIndicatorChanged, NtfDecorNewUpgradeAvailable, NtfDecorUpgradeStarted,
                 NtfDecorUpgradeComplete, NtfDecorUpgradeDismissed, NtfDecorSkinReady, NtfDecorSelected>;

    // The services, made on first request; removed on restart in this order.
    using Services = TypeList<PlayerRoomNavigator, DecorController>;

    void configure();

private:
    void mapMediators();

    RestartListener _restart;
};

}  // namespace game
