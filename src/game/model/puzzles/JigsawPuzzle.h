#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/model/puzzles/PuzzlePiece.h"
#include "platform/core/Random.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Sprite.h"
#include "platform/display/Tween.h"

namespace game {

class AudioPlayer;
class Puzzle;

// The play surface of one puzzle. Every piece starts scattered around the picture
// (`load` without bytes); a piece or group is dragged with a glow and turned a quarter
// turn clockwise by a tap (or a short drag); a drop pulls it back into the view area,
// places it when it lies upright within PLACE_DISTANCE of its home (with auto-place on),
// and joins it with every free item it borders in the right relative place (with
// auto-group on). Events, all plain: ALMOST (a release with two items free, or one piece
// left to place), ROTATE (a tap turn starts), COMPLETE (the last piece placed, or `load`
// of a collected puzzle), TUTOR_MOVE (every release of a drag).
//
// While a drag, an alignment, a tap turn or a placement runs the board is locked: a press
// selects nothing and the touch that follows does nothing.
//
// The saved board is a run of records, each a tag, a body and the terminator '.':
// 'p' id:int8 x:int16 y:int16 orientation:int8; 'g' x y orientation n:int8 and n ids
// (the main piece first); 'c' n and the placed ids. 16-bit values are big-endian.
// Positions are those of the items at their normal pivot, truncated toward zero.
// Piece ids lie in 1 to 127 (the pack reader refuses the others).
class JigsawPuzzle : public platform::display::Sprite {
public:
    using Rect = platform::display::Rect;
    using Point = platform::display::Point;
    using PiecePtr = std::shared_ptr<PuzzlePiece>;

    static constexpr const char* ALMOST = "almost";
    static constexpr const char* ROTATE = "rotate";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* TUTOR_MOVE = "tutor_move";
    static constexpr double PLACE_DISTANCE = 10;
    static constexpr double JOIN_DISTANCE = 10;
    static constexpr double JOIN_ANGLE = 15;
    static constexpr double ALIGN_SECONDS = 0.3;
    // A release is a tap unless more than TAP_MOVES moves came before it and it lies more
    // than TAP_DISTANCE stage units from the press.
    static constexpr int TAP_MOVES = 4;
    static constexpr float TAP_DISTANCE = 4;
    static constexpr uint32_t DRAG_GLOW_COLOR = 0xCCDDEE;
    static constexpr uint8_t PIECE_TAG = 0x70;
    static constexpr uint8_t GROUP_TAG = 0x67;
    static constexpr uint8_t PLACED_TAG = 0x63;
    static constexpr uint8_t TERMINATOR = 0x2E;

    // `audio` and `puzzle` may be none. The drag scale turns the touch's stage position
    // into board units (1334 over the view port's width in the game).
    JigsawPuzzle(std::vector<PiecePtr> pieces, int piecesTotal, Rect view, Rect border,
                 std::shared_ptr<AudioPlayer> audio, std::shared_ptr<Puzzle> puzzle,
                 std::optional<float> dragScale = std::nullopt);
    ~JigsawPuzzle() override;

    // Restores the board from saved bytes (see above); none or no bytes scatter every
    // piece. Bytes are read defensively: a record cut short, a count below 1 or a wrong
    // terminator ends the reading, and whatever is not restored is scattered. Pieces a
    // record names that are unknown or restored already make it restore nothing.
    // A collected puzzle only announces COMPLETE.
    void load(const std::optional<std::vector<uint8_t>>& bytes = std::nullopt, bool isComplete = false);
    std::vector<uint8_t> save(bool includePlaced = true);

    // Slots of the scatter: four runs along the edges of the view, widened across the
    // strips between view and picture, holding at least the total.
    static std::vector<Rect> slots(int piecesTotal, Rect view, Rect border);

    bool autoPlace() const { return _autoPlace; }
    // At least one of the two stays on.
    void setAutoPlace(bool value);
    bool autoGroup() const { return _autoGroup; }
    void setAutoGroup(bool value);

    const std::shared_ptr<platform::display::Sprite>& container() const { return _container; }
    const Rect& view() const { return _view; }
    const Rect& border() const { return _border; }
    int piecesTotal() const { return _piecesTotal; }
    int piecesPlaced() const { return _piecesPlaced; }
    int piecesGrouped() const { return _piecesGrouped; }
    int numActions() const { return _numActions; }
    const std::vector<PiecePtr>& pieces() const { return _pieces; }
    // The free pieces and groups, bottom first (an item picked up goes to the top).
    const std::vector<PiecePtr>& freeItems() const { return _free; }
    const std::vector<PiecePtr>& placedPieces() const { return _placed; }
    const PiecePtr& currentPiece() const { return _current; }
    bool locked() const { return !_lock.empty(); }
    bool destroyed() const { return _destroyed; }
    const std::shared_ptr<Puzzle>& puzzle() const { return _puzzle; }
    const std::shared_ptr<AudioPlayer>& audio() const { return _audio; }
    platform::core::Random& random() { return _random; }

    // The touch as the board follows it, in stage coordinates; `touched` is the object hit.
    void press(Point global, platform::display::DisplayObject* touched);
    void move(Point global);
    void release(Point global);

    // Where the item's top-left lies in the assembled picture, in the container's units
    // (a group: its main piece's).
    Point homeOf(const PuzzlePiece& piece) const;

    // Pulls the item into the view area (to whole units); the callback runs once there.
    void align(const PiecePtr& piece, bool animate = false, const std::function<void()>& callback = {});

    // Lets go of the pieces and every touch, leaving the board (now empty) where it stands:
    // what a finished puzzle shows goes into its container instead.
    void disposeBoard();
    // Disposes the board and takes it off its parent.
    void destroy();

private:
    void onTouch(platform::display::Event& event);
    void randomly(const std::vector<PiecePtr>& items);
    void resetBoard();
    PiecePtr pieceOf(platform::display::DisplayObject* touched) const;
    void dragRange(PuzzlePiece& piece, float& minX, float& maxX, float& minY, float& maxY);
    void tapTurn(const PiecePtr& piece, Point global, bool announce);
    void recordAction(const PiecePtr& piece, const std::string& kind);
    void checkPiece(const PiecePtr& piece);
    bool checkToPlace(const PiecePtr& piece);
    void finishPlacing(const PiecePtr& piece);
    void placeOne(const PiecePtr& piece);
    void checkToGroup(PiecePtr piece);
    PiecePtr join(const PiecePtr& tested, const PiecePtr& other);
    bool isFree(const PiecePtr& piece) const;
    void removeFree(const PuzzlePiece* piece);
    void hold(const std::string& key) { _lock.insert(key); }
    void releaseKey(const std::string& key) { _lock.erase(key); }
    void playEffect(const std::string& url);

    std::vector<PiecePtr> _pieces;
    int _piecesTotal;
    Rect _view;
    Rect _border;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<Puzzle> _puzzle;
    std::shared_ptr<platform::display::Sprite> _container;
    std::vector<PiecePtr> _free;
    std::vector<PiecePtr> _placed;
    int _piecesPlaced = 0;
    int _piecesGrouped = 0;
    int _numActions = 0;
    std::optional<int> _lastActionId;
    std::string _lastActionKind;
    bool _autoPlace = true;
    bool _autoGroup = true;
    PiecePtr _current;
    bool _dragging = false;
    Point _grabOffset{};
    Point _startPoint{};
    Point _pressPoint{};
    int _moveCount = 0;
    std::optional<int> _touchId;
    float _dragScale;
    std::shared_ptr<platform::display::GlowFilter> _glow;
    std::set<std::string> _lock;
    std::shared_ptr<platform::display::Tween> _bounce;
    PieceMatrices _matrices;
    platform::core::Random _random;
    platform::display::ScopedEventListener _touchListener;
    bool _destroyed = false;
};

}  // namespace game
