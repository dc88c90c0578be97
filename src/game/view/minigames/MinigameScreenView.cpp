/*
 * Holds the game view and the two panels of a mini-game screen until the screen is disposed.
 */
#include "game/view/minigames/MinigameScreenView.h"

#include "game/view/room/IRoomViewNew.h"
#include "game/view/room/panels/RoomBottomMenuView.h"
#include "game/view/room/panels/RoomTopMenuView.h"
#include "platform/core/Error.h"

namespace game {

MinigameScreenView::MinigameScreenView(std::shared_ptr<ScreenQueueItem> item) : BaseScreen(std::move(item)) {
    setName(NAME);
}

void MinigameScreenView::setGameView(std::shared_ptr<IRoomViewNew> gameView) {
    auto object = std::dynamic_pointer_cast<platform::display::DisplayObject>(gameView);
    // A null view ends here too, before the field or the screen's content has changed.
    if (!object) throw platform::core::Error("MinigameScreenView: the game's view is no display object");
    _gameView = std::move(gameView);
    addContent(object);
}

void MinigameScreenView::disposeScreen() {
    BaseScreen::disposeScreen();
    _gameView.reset();
    _bottomPanel.reset();
    _topPanel.reset();
}

}  // namespace game
