/*
 * Opens the comfort window in its full-comfort form by adding it to the injected window list, so
 * inject must run before openMaxComfort.
 */
#include "game/view/playerRoom/windows/PlayerRoomDecorWindows.h"

#include "game/model/windows/WindowsList.h"
#include "game/view/playerRoom/windows/PlayerRoomInfoView.h"

namespace game {

void PlayerRoomDecorWindows::inject(platform::mvc::Injector& in) {
    in.fill(_windows);
}

void PlayerRoomDecorWindows::openMaxComfort() {
    _windows->addWindow(std::make_shared<PlayerRoomInfoView>(PlayerRoomInfoView::MAX_COMFORT));
}

}  // namespace game
