#pragma once

#include <memory>
#include <utility>

#include "game/view/screen/BaseScreen.h"

namespace game {

class IRoomViewNew;
class RoomBottomMenuView;
class RoomTopMenuView;

// The screen of a mini-game (location "minigame"): its content is the game's view, set
// once by its mediator, framed by the two room panels. Each panel field is named after
// where the panel sits on this screen: the control panel (a RoomTopMenuView) lies at the
// bottom, the list panel (a RoomBottomMenuView) at the top.
class MinigameScreenView final : public BaseScreen {
public:
    static constexpr const char* NAME = "minigame";

    explicit MinigameScreenView(std::shared_ptr<ScreenQueueItem> item);

    // Keeps the game view and adds it as the screen's content.
    void setGameView(std::shared_ptr<IRoomViewNew> gameView);
    // None until set.
    const std::shared_ptr<IRoomViewNew>& gameView() const { return _gameView; }

    const std::shared_ptr<RoomTopMenuView>& bottomPanel() const { return _bottomPanel; }
    void setBottomPanel(std::shared_ptr<RoomTopMenuView> panel) { _bottomPanel = std::move(panel); }
    const std::shared_ptr<RoomBottomMenuView>& topPanel() const { return _topPanel; }
    void setTopPanel(std::shared_ptr<RoomBottomMenuView> panel) { _topPanel = std::move(panel); }

    void disposeScreen() override;

private:
    std::shared_ptr<IRoomViewNew> _gameView;
    std::shared_ptr<RoomTopMenuView> _bottomPanel;
    std::shared_ptr<RoomBottomMenuView> _topPanel;
};

}  // namespace game
