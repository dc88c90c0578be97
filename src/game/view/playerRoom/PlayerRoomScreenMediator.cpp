#include "game/view/playerRoom/PlayerRoomScreenMediator.h"

#include "game/model/profile/UserLevel.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/view/controlMenu/top/TopMenuView.h"
#include "game/view/playerRoom/PlayerRoomScreenView.h"

namespace game {

void PlayerRoomScreenMediator::inject(platform::mvc::Injector& in) {
    _profileReady = in.hasMapping<UserLevel>();
    in.fill(_view, _currentScreen);
}

void PlayerRoomScreenMediator::initialize() {
    addTopMenu(*_view, _profileReady);
    _ready.report(*_view, _currentScreen);
}

void PlayerRoomScreenMediator::destroy() {
    _ready.cancel();
}

}  // namespace game
