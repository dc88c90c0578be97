/*
 * Turns finger positions and board places into tile movement. A drag lets the board choose a place
 * from the tile's current position, then sends the other tiles to their places and the held one to
 * the finger, all through `moveTo`. Tile indexes are shared by the board, pictures, views and move
 * slots, so those lists must keep the same order.
 */
#include "game/view/minigames/hexagon/MinigameHexagonTiles.h"

#include <algorithm>

#include "game/utils/TweenAnimationUtils.h"
#include "game/view/minigames/hexagon/MinigameHexView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"

namespace game {

namespace pd = platform::display;

// `_moves` takes its size from the member `_hexes`, already filled because it is declared earlier;
// the parameter has been moved from.
MinigameHexagonTiles::MinigameHexagonTiles(MinigameHexagonBoard board,
                                           std::vector<std::shared_ptr<pd::Image>> hexes,
                                           std::shared_ptr<pd::DisplayObjectContainer> level)
    : _board(std::move(board)), _hexes(std::move(hexes)), _level(std::move(level)), _moves(_hexes.size()) {}

MinigameHexagonTiles::~MinigameHexagonTiles() {
    dispose();
}

std::optional<size_t> MinigameHexagonTiles::indexOf(const pd::Image* hex) const {
    for (size_t i = 0; i < _hexes.size(); ++i)
        if (_hexes[i].get() == hex) return i;
    return std::nullopt;
}

MinigameHexagonBoard::Point MinigameHexagonTiles::position(size_t tile) const {
    if (tile >= _hexes.size()) return _board.placeOf(tile);
    const auto& hex = _hexes[tile];
    return {hex->x(), hex->y()};
}

bool MinigameHexagonTiles::moving(size_t tile) const {
    const auto& move = _moves.at(tile);
    return move && !move->isComplete();
}

void MinigameHexagonTiles::moveTo(size_t tile, MinigameHexagonBoard::Point target, bool byGame) {
    if (tile >= _hexes.size()) return;
    // The slot is emptied before the kill, so a completion fired during it would fail the identity
    // test below.
    if (auto& running = _moves.at(tile)) TweenAnimationUtils::killTween(std::exchange(running, nullptr));
    // Without a juggler the tile stays where it is and `_moveEnded` is not called.
    if (!TweenAnimationUtils::hasJuggler()) return;
    const auto& hex = _hexes.at(tile);
    auto move = TweenAnimationUtils::moveTo(hex, target.x, target.y, MOVE_SECONDS, MOVE_TRANSITION);
    pd::Tween* self = move.get();
    move->setOnComplete(_life.guard([this, tile, target, byGame, self] {
        if (_moves.at(tile).get() != self) return;
        // A transition that overshoots may not land on the exact figure.
        _hexes.at(tile)->setPosition(target.x, target.y);
        // Freed before the callback, so that `moving` is already false there and a new move can be
        // started.
        _moves.at(tile).reset();
        if (_moveEnded) _moveEnded(tile, byGame);
    }));
    _moves.at(tile) = std::move(move);
}

void MinigameHexagonTiles::raise(size_t tile) {
    if (tile >= _views.size() || !_level) return;
    const int top = static_cast<int>(_level->numChildren()) - 1;
    _level->setChildIndex(_views[tile].get(), std::max(top, 0));
}

void MinigameHexagonTiles::lower(size_t tile) {
    if (tile >= _views.size() || !_level) return;
    // Index 1, or 0 when the clip has a single child.
    const int second = std::min(1, static_cast<int>(_level->numChildren()) - 1);
    _level->setChildIndex(_views[tile].get(), std::max(second, 0));
}

void MinigameHexagonTiles::drag(size_t tile, float globalX, float globalY) {
    if (tile >= _views.size() || !_board.started()) return;
    raise(tile);
    MinigameHexView& view = *_views[tile];
    const auto& hex = _hexes[tile];
    const pd::Rect size = hex->getBounds(&view);
    // Half the picture's size comes off the finger's point: x 200 with width 80 gives 160.
    const pd::Point local = view.globalToLocal({globalX - size.width / 2, globalY - size.height / 2});
    // Judged by where the tile is now, perhaps mid-move, not by the finger it is heading for.
    if (_board.dragTo(tile, position(tile)) && _exchanged) _exchanged();
    for (size_t other = 0; other < _hexes.size(); ++other)
        if (other != tile) moveHome(other, false);
    moveTo(tile, {local.x, local.y}, false);
}

void MinigameHexagonTiles::release(size_t tile) {
    if (tile >= _views.size() || !_board.started()) return;
    moveHome(tile, false);
}

void MinigameHexagonTiles::dispose() {
    // Ended first, so that guarded completions do not run during the kills.
    _life.end();
    for (auto& move : _moves)
        if (move) TweenAnimationUtils::killTween(std::exchange(move, nullptr));
    _moveEnded = nullptr;
    _exchanged = nullptr;
    // The views (in the level clip) hold this object: let go of them and of the clip so
    // that neither keeps the other.
    _views.clear();
    // With no pictures left, a later `moveTo` returns at its range check.
    _hexes.clear();
    _level.reset();
}

}  // namespace game
