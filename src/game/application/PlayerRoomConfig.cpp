/*
 * Wires the player room into the injector and the mediator map from the type lists in the header.
 * The notifications and services are mapped first, then the decor windows and the views, and the
 * restart listener is set last. The header only forward-declares the views and mediators, so their
 * definitions are included here, where the mapping templates are instantiated.
 */
#include "game/application/PlayerRoomConfig.h"

#include "game/model/playerRoom/DecorController.h"
#include "game/model/playerRoom/DecorWindows.h"
#include "game/view/playerRoom/CoffeeMediator.h"
#include "game/view/playerRoom/CoffeeView.h"
#include "game/view/playerRoom/PlayerRoomMediator.h"
#include "game/view/playerRoom/PlayerRoomNavigator.h"
#include "game/view/playerRoom/PlayerRoomView.h"
#include "game/view/playerRoom/StarsPanelMediator.h"
#include "game/view/playerRoom/StarsPanelView.h"
#include "game/view/playerRoom/decor/DecorClockMediator.h"
#include "game/view/playerRoom/decor/DecorClockView.h"
#include "game/view/playerRoom/decor/DecorMediator.h"
#include "game/view/playerRoom/decor/DecorView.h"
#include "game/view/playerRoom/decor/PlayerRoomDecorMediator.h"
#include "game/view/playerRoom/decor/PlayerRoomDecorView.h"
#include "game/view/playerRoom/windows/DecorUpgradePreviewMediator.h"
#include "game/view/playerRoom/windows/DecorUpgradePreviewView.h"
#include "game/view/playerRoom/windows/DecorWindowViews.h"
#include "game/view/playerRoom/windows/PlayerRoomDecorWindows.h"
#include "game/view/playerRoom/windows/PlayerRoomInfoMediator.h"
#include "game/view/playerRoom/windows/PlayerRoomInfoView.h"
#include "game/view/playerRoom/windows/WindowDecorCompleteMediator.h"
#include "game/view/playerRoom/windows/WindowDecorListMediator.h"
#include "game/view/playerRoom/windows/WindowDecorMediator.h"
#include "game/view/playerRoom/windows/WindowDecorSelectMediator.h"
#include "game/view/playerRoom/windows/WindowDecorUpgradeMediator.h"

namespace game {

void PlayerRoomConfig::configure() {
    Notifications::mapSingletons(*_injector);
    Services::mapSingletons(*_injector);
    // Mapped under DecorWindows, and not part of Services, so the restart listener below does not
    // cover it.
    _injector->map<DecorWindows>().toSingleton<PlayerRoomDecorWindows>();
    mapMediators(*_mediatorMap);
    _restart.listen([this] { Services::removeMapped(*_injector); });
}

namespace {

// P is deduced from the list argument, and the comma fold maps the pairs from left to right:
// Mediated<CoffeeView, CoffeeMediator> becomes map<CoffeeView>().toMediator<CoffeeMediator>(). An
// empty list maps nothing.
template <class... P>
void mapEach(platform::mvc::MediatorMap& map, TypeList<P...>) {
    (map.map<typename P::View>().template toMediator<typename P::Mediator>(), ...);
}

}  // namespace

void PlayerRoomConfig::mapMediators(platform::mvc::MediatorMap& map) {
    // Mediators{} is an empty value that only carries the pair types.
    mapEach(map, Mediators{});
}

}  // namespace game
