#include "game/view/playerRoom/PlayerRoomScreenMediator.h"

#include "game/model/profile/UserLevel.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/view/controlMenu/bottom/BottomMenuView.h"
#include "game/view/controlMenu/bottom/PlayerRoomButtonView.h"
#include "game/view/controlMenu/navigation/NavigationPanelView.h"
#include "game/view/controlMenu/top/TopMenuView.h"
#include "game/view/playerRoom/PlayerRoomNavigator.h"
#include "game/view/playerRoom/PlayerRoomScreenView.h"

namespace game {

void PlayerRoomScreenMediator::inject(platform::mvc::Injector& in) {
    _profileReady = in.hasMapping<UserLevel>();
    if (in.hasMapping<PlayerRoomNavigator>()) _navigator = in.getInstance<PlayerRoomNavigator>();
    in.fill(_view, _currentScreen);
}

void PlayerRoomScreenMediator::initialize() {
    addTopMenu(*_view, _profileReady);
    addBottomMenu(*_view, _profileReady, true);
    addNavigationPanel(*_view, _profileReady);
    addPlayerRoomButton(*_view, _profileReady);
    if (_navigator) _navigator->init();
    _ready.report(*_view, _currentScreen);
}

void PlayerRoomScreenMediator::destroy() {
    _ready.cancel();
}

}  // namespace game
