#include "game/view/playerRoom/PlayerRoomScreenMediator.h"

#include "game/model/screens/CurrentScreen.h"
#include "game/view/playerRoom/PlayerRoomScreenView.h"

namespace game {

void PlayerRoomScreenMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _currentScreen);
}

void PlayerRoomScreenMediator::initialize() {
    _ready.report(*_view, _currentScreen);
}

void PlayerRoomScreenMediator::destroy() {
    _ready.cancel();
}

}  // namespace game
