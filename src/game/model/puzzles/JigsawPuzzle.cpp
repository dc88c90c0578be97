/*
 * Runs a jigsaw board: pieces are scattered around the picture, dragged and turned by one touch,
 * joined into groups and placed at their home in the picture. A release first aligns the dropped
 * item into the view, then checkPiece tries to place it and, failing that, to join it to its
 * neighbours. Items that can still move are in _free, in stacking order, and finished pieces in
 * _placed. Keys are held while a drag, slide, turn or placing runs, and new presses are refused
 * while the board is locked. The constructor puts no piece on the board; load does, from saved
 * bytes or at random.
 */
#include "game/model/puzzles/JigsawPuzzle.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <utility>

#include "game/GlobalConst.h"
#include "game/model/NativeRoot.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/puzzles/Puzzle.h"
#include "game/model/puzzles/PuzzlePieceGroup.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/sound/EmbdedSoundLinks.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/display/TouchEvent.h"

namespace game {

namespace pd = platform::display;

namespace {

constexpr float DESIGN_WIDTH = 1334;
constexpr float ANDROID_TAP_SHARE = 0.01f;
constexpr float BOUNCE_FORCE = 1.05f;
constexpr double BOUNCE_SECONDS = 0.05;

// Halves go up for negative values too: -2.5 gives -2, where std::round would give -3.
float roundHalfUp(double value) {
    return static_cast<float>(std::floor(value + 0.5));
}

float distance(pd::Point a, pd::Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Drops the fraction and writes the high byte first: 300.7 becomes 300, the bytes 1 and 44. Values
// outside the 16-bit range stick to its ends instead of wrapping.
void putInt16(std::vector<uint8_t>& out, double value) {
    const auto v = static_cast<int16_t>(std::clamp(std::trunc(value), -32768.0, 32767.0));
    out.push_back(static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) & 0xFF));
}

// Reads the saved bytes; every read says whether the bytes held it.
class ByteReader {
public:
    // Keeps a reference, so the bytes must outlive the reader.
    explicit ByteReader(const std::vector<uint8_t>& bytes) : _bytes(bytes) {}
    bool more() const { return _at < _bytes.size(); }
    bool int8(int& out) {
        if (_at >= _bytes.size()) return false;
        // A signed byte: two's complement, spelt out.
        const int byte = _bytes[_at++];
        // A byte of 250 reads as -6, which is why load casts a tag back to uint8_t before it
        // compares it.
        out = byte > 127 ? byte - 256 : byte;
        return true;
    }
    bool int16(int& out) {
        if (_bytes.size() - _at < 2 || _at >= _bytes.size()) return false;
        // The counterpart of putInt16, high byte first; the cast brings back the sign, so 255 and
        // 254 read as -2.
        out = static_cast<int16_t>(static_cast<uint16_t>((_bytes[_at] << 8) | _bytes[_at + 1]));
        _at += 2;
        return true;
    }

private:
    const std::vector<uint8_t>& _bytes;
    size_t _at = 0;
};

}  // namespace

JigsawPuzzle::JigsawPuzzle(std::vector<PiecePtr> pieces, int piecesTotal, Rect view, Rect border,
                           std::shared_ptr<AudioPlayer> audio, std::shared_ptr<Puzzle> puzzle,
                           std::optional<float> dragScale)
    : _pieces(std::move(pieces)),
      _piecesTotal(piecesTotal),
      _view(view),
      _border(border),
      _audio(std::move(audio)),
      _puzzle(std::move(puzzle)),
      _container(std::make_shared<pd::Sprite>()),
      _glow(std::make_shared<pd::GlowFilter>(DRAG_GLOW_COLOR, 0.9f, 8.0f)),
      _random(std::random_device{}()) {
    if (dragScale) {
        _dragScale = *dragScale;
    } else {
        const float width = NativeRoot::instance() ? NativeRoot::viewPort().width : 0;
        // Turns screen movement into board movement: on a viewport 667 wide the scale is 2.
        // Without a root or a width it is 1.
        _dragScale = width > 0 ? DESIGN_WIDTH / width : 1;
    }
    addChild(_container);
    _touchListener =
        addScopedEventListener(pd::TouchEvent::TOUCH, [this](pd::Event& event) { onTouch(event); });
}

JigsawPuzzle::~JigsawPuzzle() {
    // Harmless after an explicit destroy, since disposeBoard does its work once.
    destroy();
}

void JigsawPuzzle::setAutoPlace(bool value) {
    _autoPlace = value;
    // One of the two modes stays on: without both, pieces could be neither placed singly nor
    // joined, and the puzzle could not be finished. setAutoGroup keeps the same rule from its
    // side.
    if (!_autoPlace && !_autoGroup) _autoGroup = true;
}

void JigsawPuzzle::setAutoGroup(bool value) {
    _autoGroup = value;
    if (!_autoGroup && !_autoPlace) _autoPlace = true;
}

void JigsawPuzzle::playEffect(const std::string& url) {
    if (_audio) _audio->startPlayEffect(url);
}

JigsawPuzzle::Point JigsawPuzzle::homeOf(const PuzzlePiece& piece) const {
    // With the border at x 200 and a piece cut from x 50 of the picture, its home is x 250.
    return Point{_border.x + piece.originalRect().x, _border.y + piece.originalRect().y};
}

// ---- scattering and alignment

std::vector<JigsawPuzzle::Rect> JigsawPuzzle::slots(int piecesTotal, Rect view, Rect border) {
    // The number of slots on each side follows the proportion of width to height. For 24 pieces
    // with a border as wide as the view is high, d is 1 and h is 12, so every side gets 6 slots.
    // Rounding can make the total differ from the number of pieces, and randomly allows for that.
    const double d = view.height > 0 ? border.width / view.height : 1;
    const int h = (piecesTotal + 1) / 2;
    const int across = static_cast<int>(roundHalfUp(h * d / (1 + d)));
    const int down = static_cast<int>(roundHalfUp(h / (1 + d)));
    const float viewRight = view.x + view.width, viewBottom = view.y + view.height;
    const float borderRight = border.x + border.width, borderBottom = border.y + border.height;
    struct Run {
        Point start, end;
        int count;
    };
    // The sides are walked clockwise from the top left, so the bottom and left runs go backwards
    // and their slots have a negative width or height. Centring in randomly still works, as it
    // adds half of the signed size.
    const Run runs[] = {{{border.x, view.y}, {borderRight, view.y}, across},
                        {{viewRight, view.y}, {viewRight, viewBottom}, down},
                        {{borderRight, viewBottom}, {border.x, viewBottom}, across},
                        {{view.x, viewBottom}, {view.x, view.y}, down}};
    std::vector<Rect> out;
    for (const Run& run : runs) {
        if (run.count <= 0) continue;
        const float stepX = (run.end.x - run.start.x) / run.count;
        const float stepY = (run.end.y - run.start.y) / run.count;
        for (int i = 0; i < run.count; ++i) {
            float x1 = run.start.x + stepX * i, y1 = run.start.y + stepY * i;
            float x2 = run.start.x + stepX * (i + 1), y2 = run.start.y + stepY * (i + 1);
            // Across the strips between the view and the picture.
            if (x1 == x2) {
                // On a vertical run the step in x is 0, so the ends are exactly equal and the slot
                // has no width yet. On the left it is widened inwards to the border; on the right
                // its start is drawn back to the border.
                if (x1 == view.x)
                    x2 += border.x - view.x;
                else
                    x1 += borderRight - viewRight;
            }
            if (y1 == y2) {
                // The same for the horizontal runs: the top slots reach down to the border, the
                // bottom ones start at it.
                if (y1 == view.y)
                    y2 += border.y - view.y;
                else
                    y1 += borderBottom - viewBottom;
            }
            out.push_back(Rect{x1, y1, x2 - x1, y2 - y1});
        }
    }
    return out;
}

// Gives each item a slot drawn from a shuffled set, a random orientation and, where there is room,
// a random shift.
void JigsawPuzzle::randomly(const std::vector<PiecePtr>& items) {
    std::vector<Rect> free;
    for (const PiecePtr& item : items) {
        // A new shuffled set is taken when the slots run out, so slots repeat only after all of
        // them have been used.
        if (free.empty()) {
            free = slots(_piecesTotal, _view, _border);
            for (size_t i = free.size(); i > 1; --i)
                std::swap(free[i - 1],
                          free[static_cast<size_t>(_random.range(0, static_cast<int64_t>(i) - 1))]);
            // No slots, as for a total of 0, would leave nothing to take from; the whole view
            // serves as one slot.
            if (free.empty()) free.push_back(_view);
        }
        _container->addChild(item);
        _free.push_back(item);
        item->rotate(static_cast<int>(_random.range(0, 3)), false, false);
        const Rect slot = free.back();
        free.pop_back();
        // Measured after the turn, because a turned piece can swap its width and height.
        const Rect bounds = item->getBounds(item.get());
        const double dw = (slot.width - bounds.width) / 2, dh = (slot.height - bounds.height) / 2;
        double x = slot.x + dw, y = slot.y + dh;
        // The shift covers just the slack: in a slot 200 wide a piece 100 wide has dw 50, so x
        // falls between slot.x and slot.x + 100. Without slack the piece stays centred.
        if (dw > 0) x += -dw + _random.next() * 2 * dw;
        if (dh > 0) y += -dh + _random.next() * 2 * dh;
        item->setPosition(roundHalfUp(x), roundHalfUp(y));
        align(item);
    }
}

// Gives the positions at which the item's bounds lie inside the view. For a view from 0 to 1000
// and bounds from -50 to 50 around the item's origin, x runs from 50 to 950.
void JigsawPuzzle::dragRange(PuzzlePiece& piece, float& minX, float& maxX, float& minY, float& maxY) {
    const Rect bounds = piece.getBounds(&piece);
    minX = _view.x - bounds.x;
    maxX = _view.x + _view.width - (bounds.x + bounds.width);
    minY = _view.y - bounds.y;
    maxY = _view.y + _view.height - (bounds.y + bounds.height);
    // An item larger than the view sits at the lower end.
    if (maxX < minX) maxX = minX;
    // std::clamp is undefined when its lower bound exceeds the upper, so callers rely on these two
    // corrections.
    if (maxY < minY) maxY = minY;
}

// Brings an item back into the view at whole coordinates and then calls the callback, either
// before it returns or at the end of a slide. Callers must be ready for both.
void JigsawPuzzle::align(const PiecePtr& piece, bool animate, const std::function<void()>& callback) {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    dragRange(*piece, minX, maxX, minY, maxY);
    const float targetX = roundHalfUp(std::clamp(piece->x(), minX, maxX));
    const float targetY = roundHalfUp(std::clamp(piece->y(), minY, maxY));
    if (targetX == piece->x() && targetY == piece->y()) {
        if (callback) callback();
        return;
    }
    hold("align");
    auto finish = [this, callback] {
        // The key goes first, because the callback may test locked() or start a step that holds a
        // key of its own.
        releaseKey("align");
        if (callback) callback();
    };
    pd::Juggler* juggler = TweenAnimationUtils::currentJuggler();
    // Without a juggler nothing would advance the slide and the callback would never run, so the
    // item jumps instead. Shifts of half a unit or less jump as well.
    if (animate && juggler &&
        (std::abs(targetX - piece->x()) > 0.5f || std::abs(targetY - piece->y()) > 0.5f)) {
        auto slide = std::make_shared<pd::Tween>(piece, ALIGN_SECONDS, "easeOut");
        slide->moveTo(targetX, targetY);
        slide->setOnComplete(finish);
        piece->setMoveTween(slide);
        juggler->add(slide);
        return;
    }
    piece->setPosition(targetX, targetY);
    finish();
}

// ---- touches

void JigsawPuzzle::onTouch(pd::Event& event) {
    auto* touchEvent = dynamic_cast<pd::TouchEvent*>(&event);
    if (!touchEvent || _destroyed) return;
    for (pd::Touch* touch : touchEvent->getTouches(this)) {
        // The first finger owns the board until it is lifted; other touches are skipped meanwhile.
        if (_touchId && touch->id() != *_touchId) continue;
        const Point global{touch->globalX(), touch->globalY()};
        switch (touch->phase()) {
            case pd::TouchPhase::Began:
                _touchId = touch->id();
                press(global, touch->target().get());
                break;
            case pd::TouchPhase::Moved:
                if (_touchId) move(global);
                break;
            case pd::TouchPhase::Ended:
                if (_touchId) {
                    // Forgotten before release runs, so the board is open to a new touch whatever
                    // the release sets going.
                    _touchId.reset();
                    release(global);
                }
                break;
            default:
                break;
        }
    }
}

JigsawPuzzle::PiecePtr JigsawPuzzle::pieceOf(pd::DisplayObject* touched) const {
    // The outermost free item holding the touched image: a group before its member.
    PiecePtr found;
    // Walks from the touched object up to the container, and a later match replaces an earlier
    // one. The result is null when nothing free was touched, for example a placed piece.
    for (pd::DisplayObject* object = touched; object && object != _container.get(); object = object->parent())
        for (const PiecePtr& item : _free)
            if (item.get() == object) found = item;
    return found;
}

void JigsawPuzzle::press(Point global, pd::DisplayObject* touched) {
    _pressPoint = global;
    playEffect(EmbdedSoundLinks::PuzzleUp);
    _current = pieceOf(touched);
    if (!_current || locked()) {
        // With no current piece, the later moves and the release of this touch change nothing on
        // the board.
        _current.reset();
        return;
    }
    _container->setChildIndex(_current.get(), _container->numChildren() - 1);
    // The free items stay in the order they lie on each other, so that a saved board comes
    // back stacked as it was left.
    if (const auto at = std::find(_free.begin(), _free.end(), _current); at != _free.end())
        std::rotate(at, at + 1, _free.end());
    _dragging = false;
    // The offset keeps the piece from jumping under the finger. With scale 2, a touch at 100 and
    // the piece at 150, the offset is 50; moving the finger to 110 puts the piece at 220 - 50 =
    // 170.
    _grabOffset = Point{_dragScale * global.x - _current->x(), _dragScale * global.y - _current->y()};
    _startPoint = Point{_current->x(), _current->y()};
}

void JigsawPuzzle::move(Point global) {
    if (!_current) return;
    _current->setFilter(_glow);
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    dragRange(*_current, minX, maxX, minY, maxY);
    if (_moveCount == 0 && _audio) _audio->startPlaySound(EmbdedSoundLinks::PuzzleMove1);
    // Counts the moves of this touch; release uses it to tell a tap from a drag, and the first one
    // alone plays the sound.
    ++_moveCount;
    _dragging = true;
    // Held again at each move and given back once, in release.
    hold("drag");
    _current->setPosition(std::clamp(_dragScale * global.x - _grabOffset.x, minX, maxX),
                          std::clamp(_dragScale * global.y - _grabOffset.y, minY, maxY));
}

// Ends a touch as a drop, a tap, or both: a drag too short to count is aligned and checked like a
// drop and may then also turn the piece.
void JigsawPuzzle::release(Point global) {
    if (_dragging) {
        // Given back before align, whose callback may run at once and tests locked() on Android.
        releaseKey("drag");
        _dragging = false;
        if (_current) {
            _current->setFilter(nullptr);
            // The callback keeps the dropped piece itself, as _current can change while the slide
            // runs and changes when checkPiece joins it to a group.
            const PiecePtr dropped = _current;
            align(dropped, true, [this, dropped] {
                checkPiece(dropped);
                // After checkPiece, _current may be the group that took the piece in; an item
                // already placed is not free and stays as it is.
                if (!GlobalConst::IS_ANDROID() || !isFree(_current) || !NativeRoot::instance()) return;
                const Point at{_current->x(), _current->y()};
                // On Android a piece that ends near where it was picked up counts as tapped: on a
                // viewport 1000 wide, within 10 units. This turn goes without the ROTATE event.
                if (distance(at, _startPoint) <= ANDROID_TAP_SHARE * NativeRoot::viewPort().width &&
                    !locked()) {
                    recordAction(_current, "rotate");
                    tapTurn(_current, _pressPoint, false);
                }
            });
        }
        dispatchEventWith(TUTOR_MOVE);
        playEffect(EmbdedSoundLinks::PuzzleDown);
        if (_free.size() == 2) dispatchEventWith(ALMOST);
        // A real drag needs both more than TAP_MOVES moves and more than TAP_DISTANCE of finger
        // travel. Many tiny moves from a trembling finger therefore still count as a tap.
        if (_moveCount > TAP_MOVES && distance(global, _pressPoint) > TAP_DISTANCE) {
            _moveCount = 0;
            return;
        }
    }
    _moveCount = 0;
    // A piece placed by the drop, or a group emptied by it, is no longer turned.
    if (!locked() && isFree(_current)) {
        recordAction(_current, "rotate");
        tapTurn(_current, global, true);
    }
}

void JigsawPuzzle::tapTurn(const PiecePtr& piece, Point global, bool announce) {
    hold("rotate");
    playEffect(EmbdedSoundLinks::PuzzleRotate);
    if (announce) dispatchEventWith(ROTATE);
    // The piece turns around the touched point, expressed in the coordinates of its view.
    const Point center = piece->viewObject()->globalToLocal(global);
    piece->rotate(
        piece->orientation() + 1, true, true,
        [this, piece](PuzzlePiece&) {
            // A turned item can reach outside the view, so it is aligned before it is checked. The
            // "rotate" key covers both steps and is released before checkPiece starts anything
            // new.
            align(piece, true, [this, piece] {
                releaseKey("rotate");
                checkPiece(piece);
            });
        },
        center);
}

void JigsawPuzzle::recordAction(const PiecePtr& piece, const std::string& kind) {
    // Repeated actions on one piece count once: turning piece 7 three times adds 1, while acting
    // on 7, 4 and 7 again adds 3. The kind kept is that of the first action in such a row.
    if (_current && _lastActionId && piece->id() == *_lastActionId) return;
    ++_numActions;
    _lastActionId = piece->id();
    _lastActionKind = kind;
}

// ---- placing and joining

void JigsawPuzzle::checkPiece(const PiecePtr& piece) {
    // Reached from the callbacks of slides and turns, which can end after the board was disposed.
    if (_destroyed || !piece) return;
    // Placing goes before joining, so a piece dropped at its home is not tied to a neighbour.
    // onPlace is tested again because checkToPlace also returns false for a piece that is already
    // placed.
    if (!checkToPlace(piece) && _autoGroup && !piece->onPlace()) checkToGroup(piece);
}

bool JigsawPuzzle::checkToPlace(const PiecePtr& piece) {
    if (piece->onPlace()) return false;
    // With automatic placing off, the picture is placed as a whole: the last free item must be a
    // group of all the pieces, in whatever orientation and position. With it on, a piece must be
    // upright and within PLACE_DISTANCE of its home.
    if (!_autoPlace) {
        if (_free.size() != 1 || _free.front() != piece || !piece->isGroup() || piece->size() != _piecesTotal)
            return false;
    } else if (piece->orientation() != 0 ||
               distance(Point{piece->x(), piece->y()}, homeOf(*piece)) > PLACE_DISTANCE) {
        return false;
    }
    // Taken out first, so that touches and joins no longer find it while it may still be turning
    // upright.
    removeFree(piece.get());
    piece->stopTween();
    hold("placing");
    // Reached with another orientation just by a finished group, since the other mode demands 0.
    // The function returns true before such a turn has ended.
    if (piece->orientation() != 0)
        piece->rotate(0, false, true, [this, piece](PuzzlePiece&) { finishPlacing(piece); });
    else
        finishPlacing(piece);
    return true;
}

void JigsawPuzzle::finishPlacing(const PiecePtr& piece) {
    if (auto group = std::dynamic_pointer_cast<PuzzlePieceGroup>(piece)) {
        // Subtracted before the loop below, which empties the group.
        _piecesGrouped -= group->numPieces();
        // The members are placed one by one at their own homes, so a small error in the group's
        // position does not remain in the picture.
        while (auto member = group->undockTopPiece()) {
            _container->addChild(member);
            placeOne(member);
        }
        group->removeFromParent();
    } else {
        placeOne(piece);
    }
    releaseKey("placing");
    if (_piecesPlaced >= _piecesTotal) {
        const std::string id = _puzzle && _puzzle->asset() ? _puzzle->asset()->id().value_or("") : "";
        platform::core::Value args = platform::core::Value::object();
        args.set("puzzle_id", id);
        // Stays open to the end of this block, so setCollected and the listeners to COMPLETE run
        // inside the case.
        const Statistics::Case collected(StatisticsEvent(StatisticsEventType::PUZZLE_COLLECTED, args));
        if (_puzzle) _puzzle->setCollected(true);
        dispatchEventWith(COMPLETE);
    } else if (_piecesTotal - _piecesPlaced == 1) {
        dispatchEventWith(ALMOST);
    }
}

void JigsawPuzzle::placeOne(const PiecePtr& piece) {
    piece->stopTween();
    // Offsets left by turning or docking are cleared, so that the piece's own position alone
    // decides where it lies.
    piece->viewObject()->setPosition(0, 0);
    piece->container()->setPosition(0, 0);
    const Point home = homeOf(*piece);
    piece->setPosition(home.x, home.y);
    piece->setOnPlace(true);
    // Counts single pieces, also those that came in a group, so that the total can be compared
    // with _piecesTotal.
    ++_piecesPlaced;
    _placed.push_back(piece);
}

bool JigsawPuzzle::isFree(const PiecePtr& piece) const {
    return piece && std::find(_free.begin(), _free.end(), piece) != _free.end();
}

void JigsawPuzzle::removeFree(const PuzzlePiece* piece) {
    _free.erase(std::remove_if(_free.begin(), _free.end(),
                               [piece](const PiecePtr& item) { return item.get() == piece; }),
                _free.end());
}

// Joins the dropped item to every free item that fits. After each join the search starts anew with
// the whole group, as it has more edges and _free has changed.
void JigsawPuzzle::checkToGroup(PiecePtr piece) {
    if (piece->onPlace() || _free.size() < 2) return;
    // One drop: the matrices are taken once, and joined pieces do not move on screen.
    _matrices.clear();
    bool joined = true;
    while (joined) {
        joined = false;
        for (size_t i = 0; i < _free.size(); ++i) {
            const PiecePtr other = _free[i];
            if (other == piece || other->id() == piece->id() || other->onPlace()) continue;
            if (!piece->checkForAdjacency(*other, JOIN_DISTANCE, JOIN_ANGLE, &_matrices)) continue;
            // The joined group takes over as the tested item, so neighbours of any member are
            // found in the next round.
            piece = join(piece, other);
            joined = true;
            break;
        }
    }
    _matrices.clear();
    // When the last join leaves one free item, it may be the whole picture. The check ends there:
    // it is either placed, or checkToGroup returns for want of a second item.
    if (_free.size() == 1 && _current) checkPiece(_current);
}

// Docks one item into a group and returns that group. The untouched item is preferred as the
// receiver, so what lay on the board stays and the dropped one comes to it.
JigsawPuzzle::PiecePtr JigsawPuzzle::join(const PiecePtr& tested, const PiecePtr& other) {
    std::shared_ptr<PuzzlePieceGroup> receiver;
    PiecePtr docked;
    if (other->isGroup()) {
        receiver = std::static_pointer_cast<PuzzlePieceGroup>(other);
        docked = tested;
    } else if (tested->isGroup()) {
        receiver = std::static_pointer_cast<PuzzlePieceGroup>(tested);
        docked = other;
    } else {
        receiver = std::make_shared<PuzzlePieceGroup>(other);
        // The new group takes the place of the piece it wraps in _free; with both listed, the
        // piece could be matched and saved twice.
        removeFree(other.get());
        _free.push_back(receiver);
        _container->addChild(receiver);
        // Balances the subtraction of the receiver's size below. Two single pieces give +1, -1 and
        // +2, so 2 grouped pieces; groups of 3 and 2 give -3, -2 and +5, so no change.
        _piecesGrouped += 1;
        docked = tested;
    }
    _piecesGrouped -= receiver->size();
    // Must be read before docking, which moves the members over to the receiver.
    if (docked->isGroup()) _piecesGrouped -= docked->size();
    receiver->dockPiece(docked, true);
    removeFree(docked.get());
    if (docked->isGroup()) docked->removeFromParent();
    _piecesGrouped += receiver->size();
    // The rest of a release, such as a turn by tap, then acts on the group and not on the piece
    // now inside it.
    _current = receiver;
    _container->setChildIndex(receiver.get(), _container->numChildren() - 1);
    playEffect(EmbdedSoundLinks::PuzzleSolved);
    // A bounce still running from an earlier join is ended first, so that two of them do not scale
    // a group at once.
    TweenAnimationUtils::killTween(_bounce);
    _bounce.reset();
    if (TweenAnimationUtils::hasJuggler())
        _bounce = TweenAnimationUtils::bouble(receiver, BOUNCE_FORCE, BOUNCE_SECONDS);
    return receiver;
}

// ---- the saved board

std::vector<uint8_t> JigsawPuzzle::save(bool includePlaced) {
    // Writes one record per free item, from the bottom of the stack to the top. A single piece
    // takes 8 bytes: tag, id, two for x, two for y, orientation, terminator. A group of 3 takes
    // 11, with the number of members and their ids after the orientation. load reads the fields in
    // this same order.
    std::vector<uint8_t> out;
    for (const PiecePtr& item : _free) {
        item->updateRotationPoint();
        if (auto group = std::dynamic_pointer_cast<PuzzlePieceGroup>(item)) {
            out.push_back(GROUP_TAG);
            putInt16(out, item->x());
            putInt16(out, item->y());
            out.push_back(static_cast<uint8_t>(item->orientation()));
            out.push_back(static_cast<uint8_t>(group->numPieces()));
            for (const PiecePtr& member : group->pieces()) out.push_back(static_cast<uint8_t>(member->id()));
        } else {
            out.push_back(PIECE_TAG);
            out.push_back(static_cast<uint8_t>(item->id()));
            putInt16(out, item->x());
            putInt16(out, item->y());
            out.push_back(static_cast<uint8_t>(item->orientation()));
        }
        out.push_back(TERMINATOR);
    }
    if (includePlaced && !_placed.empty()) {
        out.push_back(PLACED_TAG);
        out.push_back(static_cast<uint8_t>(_placed.size()));
        for (const PiecePtr& piece : _placed) out.push_back(static_cast<uint8_t>(piece->id()));
        out.push_back(TERMINATOR);
    }
    return out;
}

void JigsawPuzzle::resetBoard() {
    for (const PiecePtr& item : _free)
        if (auto group = std::dynamic_pointer_cast<PuzzlePieceGroup>(item)) {
            // Emptying the group frees its members for new groups; they are not lost, as _pieces
            // still holds them.
            while (group->undockTopPiece()) {
            }
            group->removeFromParent();
        }
    _free.clear();
    _placed.clear();
    _current.reset();
    _piecesPlaced = 0;
    _piecesGrouped = 0;
    // Covers all pieces, including those that were placed or sat in a group, so none brings old
    // state onto the new board.
    for (const PiecePtr& piece : _pieces) {
        piece->stopTween();
        piece->setOnPlace(false);
        piece->updateRotationPoint();
    }
}

void JigsawPuzzle::load(const std::optional<std::vector<uint8_t>>& bytes, bool isComplete) {
    if (isComplete) {
        // A finished puzzle is only announced; the board is left untouched.
        dispatchEventWith(COMPLETE);
        return;
    }
    resetBoard();
    if (!bytes || bytes->empty()) {
        randomly(_pieces);
        return;
    }
    // The pieces that no record has claimed yet. Whatever remains at the end is scattered, so
    // incomplete bytes still give a board with all its pieces.
    std::vector<PiecePtr> pending = _pieces;
    // Hands out each piece once: an unknown or repeated id gives null and the record is passed
    // over.
    const auto take = [&pending](int id) -> PiecePtr {
        const auto found =
            std::find_if(pending.begin(), pending.end(), [id](const PiecePtr& p) { return p->id() == id; });
        if (found == pending.end()) return nullptr;
        PiecePtr piece = *found;
        pending.erase(found);
        return piece;
    };
    const auto isPending = [&pending](int id) {
        return std::any_of(pending.begin(), pending.end(), [id](const PiecePtr& p) { return p->id() == id; });
    };
    ByteReader reader(*bytes);
    while (reader.more()) {
        int tag = 0;
        reader.int8(tag);
        PiecePtr restored;
        if (static_cast<uint8_t>(tag) == GROUP_TAG) {
            int x = 0, y = 0, orientation = 0, n = 0;
            // The count is tested before it sizes the vector and before ids.front() is used, both
            // of which need at least one member.
            if (!reader.int16(x) || !reader.int16(y) || !reader.int8(orientation) || !reader.int8(n) || n < 1)
                break;
            std::vector<int> ids(static_cast<size_t>(n));
            bool complete = true;
            // After the first failed read the others are skipped, and the record is given up as a
            // whole.
            for (int& id : ids) complete = complete && reader.int8(id);
            if (!complete) break;
            std::set<int> distinct(ids.begin(), ids.end());
            // Checked before any piece is taken, so a group is restored whole or not at all. A
            // refused record has been read to its end, so the next one can still be used.
            if (distinct.size() == ids.size() && std::all_of(ids.begin(), ids.end(), isPending)) {
                // The first id is the piece the group is built on; orientation and position are
                // set on it before the others are docked.
                auto group = std::make_shared<PuzzlePieceGroup>(take(ids.front()));
                group->rotate(orientation, false, false);
                group->setPosition(static_cast<float>(x), static_cast<float>(y));
                for (size_t i = 1; i < ids.size(); ++i) group->dockPiece(take(ids[i]), false);
                _piecesGrouped += n;
                restored = group;
            }
        } else if (static_cast<uint8_t>(tag) == PIECE_TAG) {
            int id = 0, x = 0, y = 0, orientation = 0;
            if (!reader.int8(id) || !reader.int16(x) || !reader.int16(y) || !reader.int8(orientation)) break;
            if (PiecePtr piece = take(id)) {
                piece->rotate(orientation, false, false);
                piece->setPosition(static_cast<float>(x), static_cast<float>(y));
                restored = piece;
            }
        }
        if (restored) {
            _container->addChild(restored);
            _free.push_back(restored);
            // The board may have been saved with a different view, so the item is brought inside
            // the present one.
            align(restored);
        }
        int terminator = 0;
        // A wrong terminator means that the position in the bytes is lost; reading stops and what
        // was restored so far is kept.
        if (!reader.int8(terminator) || static_cast<uint8_t>(terminator) != TERMINATOR) break;
    }
    randomly(pending);
    if (_piecesPlaced >= _piecesTotal) dispatchEventWith(COMPLETE);
}

void JigsawPuzzle::destroy() {
    disposeBoard();
    removeFromParent();
}

void JigsawPuzzle::disposeBoard() {
    if (_destroyed) return;
    // Set before anything is taken down, so that touches and late callbacks reaching onTouch or
    // checkPiece turn back.
    _destroyed = true;
    _touchListener = {};
    TweenAnimationUtils::killTween(_bounce);
    _bounce.reset();
    _container->removeChildren();
    // Free items and placed pieces are destroyed separately, as no piece is in both lists.
    for (const PiecePtr& item : _free) item->destroy();
    for (const PiecePtr& item : _placed) item->destroy();
    _free.clear();
    _placed.clear();
    _current.reset();
}

}  // namespace game
