#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/minigame/MinigameHexagonBoard.h"
#include "platform/core/Liveness.h"

namespace platform::display {
class DisplayObjectContainer;
class Image;
class Tween;
}  // namespace platform::display

namespace game {

class MinigameHexView;

// What the game and its tiles share: the board's rules (the homes and places lists), the
// tile pictures in tile order with their views, the level clip they lie in, and the moves
// of the tiles. Each tile has at most one move at a time; a new one replaces it. A move
// ends exactly on its target and then tells `moveEnded` which tile it was and whether
// the game (rather than the player's drag) started it. `dispose` stops every move and lets
// go of the tiles, their views (which hold this object) and the level clip.
class MinigameHexagonTiles {
public:
    static constexpr double MOVE_SECONDS = 0.3;
    static constexpr const char* MOVE_TRANSITION = "easeOutBack";
    static constexpr const char* MOVE_SOUND = "app:/common/sounds/sounds/FishesMove.mp3";

    using MoveEnded = std::function<void(size_t tile, bool byGame)>;

    MinigameHexagonTiles(MinigameHexagonBoard board,
                         std::vector<std::shared_ptr<platform::display::Image>> hexes,
                         std::shared_ptr<platform::display::DisplayObjectContainer> level);
    ~MinigameHexagonTiles();

    MinigameHexagonBoard& board() { return _board; }
    const MinigameHexagonBoard& board() const { return _board; }
    const std::vector<std::shared_ptr<platform::display::Image>>& hexagons() const { return _hexes; }
    const std::shared_ptr<platform::display::DisplayObjectContainer>& level() const { return _level; }
    void setViews(std::vector<std::shared_ptr<MinigameHexView>> views) { _views = std::move(views); }
    const std::vector<std::shared_ptr<MinigameHexView>>& views() const { return _views; }
    std::optional<size_t> indexOf(const platform::display::Image* hex) const;
    void setMoveEnded(MoveEnded callback) { _moveEnded = std::move(callback); }
    // Called when a drag exchanges places.
    void setExchanged(std::function<void()> callback) { _exchanged = std::move(callback); }

    MinigameHexagonBoard::Point position(size_t tile) const;
    bool moving(size_t tile) const;
    void moveTo(size_t tile, MinigameHexagonBoard::Point target, bool byGame);
    void moveHome(size_t tile, bool byGame) { moveTo(tile, _board.placeOf(tile), byGame); }
    // The tile's view to the top of the level clip, or second from its bottom.
    void raise(size_t tile);
    void lower(size_t tile);

    // The held tile follows the finger at `global` (stage coordinates): it takes the
    // nearest place, every other tile goes to its place, the tile to the finger.
    void drag(size_t tile, float globalX, float globalY);
    // The held tile goes back to the place it holds.
    void release(size_t tile);

    void dispose();

private:
    MinigameHexagonBoard _board;
    std::vector<std::shared_ptr<platform::display::Image>> _hexes;
    std::shared_ptr<platform::display::DisplayObjectContainer> _level;
    std::vector<std::shared_ptr<MinigameHexView>> _views;
    std::vector<std::shared_ptr<platform::display::Tween>> _moves;
    MoveEnded _moveEnded;
    std::function<void()> _exchanged;
    platform::core::Liveness _life;
};

}  // namespace game
