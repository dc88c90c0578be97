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

class CoffeeMediator;
class DecorUpgradePreviewMediator;
class DecorUpgradePreviewView;
class CoffeeView;
class DecorClockMediator;
class DecorClockView;
class DecorController;
class DecorMediator;
class DecorView;
class PlayerRoomDecorMediator;
class PlayerRoomDecorView;
class PlayerRoomInfoMediator;
class PlayerRoomInfoView;
class PlayerRoomMediator;
class PlayerRoomNavigator;
class PlayerRoomView;
class StarsPanelMediator;
class StarsPanelView;
class WindowDecorCompleteMediator;
class WindowDecorCompleteView;
class WindowDecorListMediator;
class WindowDecorListView;
class WindowDecorMaxMediator;
class WindowDecorMaxView;
class WindowDecorMediator;
class WindowDecorSelectMediator;
class WindowDecorSelectView;
class WindowDecorUpgradeMediator;
class WindowDecorUpgradeView;
class WindowDecorView;

// A view class and the mediator its views are given.
template <class V, class M>
struct Mediated {
    using View = V;
    using Mediator = M;
};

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

    // The apartment's views with their mediators.
    using Mediators =
        TypeList<Mediated<PlayerRoomView, PlayerRoomMediator>,
                 Mediated<PlayerRoomDecorView, PlayerRoomDecorMediator>, Mediated<DecorView, DecorMediator>,
                 Mediated<DecorClockView, DecorClockMediator>, Mediated<CoffeeView, CoffeeMediator>,
                 Mediated<StarsPanelView, StarsPanelMediator>,
                 Mediated<PlayerRoomInfoView, PlayerRoomInfoMediator>,
                 // The decor windows and their level previews.
                 Mediated<WindowDecorView, WindowDecorMediator>,
                 Mediated<WindowDecorUpgradeView, WindowDecorUpgradeMediator>,
                 Mediated<WindowDecorSelectView, WindowDecorSelectMediator>,
                 Mediated<WindowDecorListView, WindowDecorListMediator>,
                 Mediated<WindowDecorCompleteView, WindowDecorCompleteMediator>,
                 Mediated<WindowDecorMaxView, WindowDecorMaxMediator>,
                 Mediated<DecorUpgradePreviewView, DecorUpgradePreviewMediator>>;

    void configure();
    // Gives each view of the list its mediator.
    static void mapMediators(platform::mvc::MediatorMap& map);

    RestartListener _restart;
};

}  // namespace game
