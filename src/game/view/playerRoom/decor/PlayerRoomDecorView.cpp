/*
 * Keeps the decor panel for the mediator to search for placements by name, and passes completion
 * on to the screen's callback if one was given.
 */
#include "game/view/playerRoom/decor/PlayerRoomDecorView.h"

#include "platform/display/DisplayObjectContainer.h"

namespace game {

PlayerRoomDecorView::PlayerRoomDecorView(
    std::shared_ptr<platform::display::DisplayObjectContainer> decorPanel, std::function<void()> onComplete)
    : _decorPanel(std::move(decorPanel)), _onComplete(std::move(onComplete)) {
    setName("decor_layer");
}

PlayerRoomDecorView::~PlayerRoomDecorView() = default;

void PlayerRoomDecorView::complete() {
    if (_onComplete) _onComplete();
}

}  // namespace game
