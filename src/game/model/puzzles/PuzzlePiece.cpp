/*
 * Turns, re-pivots and compares pieces. A turn sets the new orientation at once, moves the pivot,
 * then brings the holder's angle there directly or by a tween on the current juggler, and ends in
 * finishTurn. The join test starts in checkForAdjacency, which lets a group stand first so that
 * its override can spread the test over its members; the plain pair test compares how two images
 * lie on the board with how their home rectangles lie in the picture.
 */
#include "game/model/puzzles/PuzzlePiece.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/utils/TweenAnimationUtils.h"

namespace game {

namespace pd = platform::display;

namespace {

constexpr double PI = 3.14159265358979323846;

double degrees(double radians) {
    return radians * 180 / PI;
}

bool lists(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Dropping the pointer alone would not take the tween off the juggler, so it is removed there
// first. Does nothing for an empty pointer.
void stopOnClock(std::shared_ptr<pd::Tween>& tween) {
    if (!tween) return;
    if (auto* juggler = TweenAnimationUtils::currentJuggler()) juggler->remove(tween.get());
    tween.reset();
}

}  // namespace

// The first request reads the matrix and later ones get the stored copy, even if the piece has
// moved since; clear() must come before a walk over pieces that moved. The returned reference
// survives later insertions, as an unordered_map does not move its elements.
const pd::Matrix& PieceMatrices::of(PuzzlePiece& piece) {
    const auto found = _matrices.find(&piece);
    if (found != _matrices.end()) return found->second;
    return _matrices[&piece] = piece.viewObject()->getTransformationMatrix(nullptr);
}

PuzzlePiece::PuzzlePiece(int id, std::shared_ptr<pd::DisplayObject> viewObject, std::vector<int> neighbors,
                         Rect originalRect)
    : _id(id),
      _neighbors(std::move(neighbors)),
      _originalRect(originalRect),
      _viewObject(std::move(viewObject)),
      _container(std::make_shared<pd::Sprite>()) {
    addChild(_container);
    if (_viewObject) _container->addChild(_viewObject);
}

PuzzlePiece::~PuzzlePiece() {
    // The turn tween's callbacks hold a raw `this`, so it must be off the juggler before the piece
    // is gone.
    stopOnClock(_turn);
    stopOnClock(_move);
}

PuzzlePiece::Point PuzzlePiece::normalPivot() const {
    return Point{std::floor(_originalRect.width / 2 + 0.5f), std::floor(_originalRect.height / 2 + 0.5f)};
}

void PuzzlePiece::setRotationAngle(double value) {
    _angle = value;
    _container->setRotation(static_cast<float>(value * PI / 180));
}

void PuzzlePiece::rotate(int orientation, bool tieToCursor, bool animate, const Callback& callback,
                         std::optional<Point> centerPosition) {
    // The second modulo brings negative values into 0 to 3: -1 gives -1 + 4 = 3.
    orientation = ((orientation % 4) + 4) % 4;
    if (orientation == _orientation) {
        if (callback) callback(*this);
        return;
    }
    // Set before the animation runs, so orientation() tells the target while the angle is still on
    // its way.
    _orientation = orientation;
    updateRotationPoint(tieToCursor, centerPosition);
    stopOnClock(_turn);
    const double target = orientation * 90.0;
    pd::Juggler* juggler = TweenAnimationUtils::currentJuggler();
    if (!animate || !juggler) {
        setRotationAngle(target);
        finishTurn(tieToCursor, callback);
        return;
    }
    // Onwards, clockwise: one step is a quarter turn clockwise.
    double step = std::fmod(target - _angle, 360.0);
    // From 270 to orientation 0 the remainder is -270, which becomes a step of 90 and an end of
    // 360; on completion the angle is set back to 0. Going from 0 to orientation 3 turns through
    // 270, not backwards.
    if (step <= 0) step += 360;
    const double end = _angle + step;
    _turn = std::make_shared<pd::Tween>(ROTATE_SECONDS, "easeOut");
    _turn->animate([this] { return _angle; }, [this](double value) { setRotationAngle(value); }, end);
    _turn->setOnComplete([this, target, tieToCursor, callback] {
        // Cleared before the callback, which therefore finds rotating() false.
        _turn.reset();
        setRotationAngle(target);
        finishTurn(tieToCursor, callback);
    });
    juggler->add(_turn);
}

void PuzzlePiece::finishTurn(bool tieToCursor, const Callback& callback) {
    if (tieToCursor) updateRotationPoint();
    if (callback) callback(*this);
}

void PuzzlePiece::updateRotationPoint(bool tieToCursor, std::optional<Point> centerPosition) {
    const Point pivot = tieToCursor && centerPosition ? *centerPosition : normalPivot();
    // Already there: nothing moves (saving the board asks this of every item).
    if (_container->x() == pivot.x && _container->y() == pivot.y &&
        (!_viewObject || (_viewObject->x() == -pivot.x && _viewObject->y() == -pivot.y)))
        return;
    // On a turned piece a new pivot shifts the image, so the piece is moved by the difference of
    // the bounds. For a 100 by 60 image turned by 90, going from pivot (50, 30) to (10, 10) takes
    // the corner from (20, -20) to (-40, 0), and the piece moves by (60, -20).
    const Rect before = getBounds(this);
    if (_viewObject) _viewObject->setPosition(-pivot.x, -pivot.y);
    _container->setPosition(pivot.x, pivot.y);
    const Rect after = getBounds(this);
    setPosition(x() + before.x - after.x, y() + before.y - after.y);
}

void PuzzlePiece::setMoveTween(std::shared_ptr<pd::Tween> tween) {
    stopOnClock(_move);
    _move = std::move(tween);
}

void PuzzlePiece::stopTween() {
    stopOnClock(_turn);
    stopOnClock(_move);
}

bool PuzzlePiece::isNeighbors(PuzzlePiece& piece) {
    // A group answers by asking this piece about each member; members are plain pieces, so the
    // exchange ends there.
    if (piece.isGroup()) return piece.isNeighbors(*this);
    return lists(_neighbors, piece.id());
}

bool PuzzlePiece::checkForAdjacency(PuzzlePiece& piece, double distanceLimit, double angleLimit,
                                    PieceMatrices* matrices) {
    if (_orientation != piece.orientation()) return false;
    if (piece.isGroup())
        return piece.testForAdjacency(piece, piece.orientation(), *this, _orientation, distanceLimit,
                                      angleLimit, matrices);
    return testForAdjacency(*this, _orientation, piece, piece.orientation(), distanceLimit, angleLimit,
                            matrices);
}

// The orientations come as arguments because a docked member's own is 0 while its group's is the
// one that counts. Both pieces must list each other.
bool PuzzlePiece::testForAdjacency(PuzzlePiece& piece1, int orientation1, PuzzlePiece& piece2,
                                   int orientation2, double distanceLimit, double angleLimit,
                                   PieceMatrices* matrices) {
    if (orientation1 != orientation2) return false;
    if (!lists(piece1.neighbors(), piece2.id()) || !lists(piece2.neighbors(), piece1.id())) return false;
    if (!piece1.viewObject() || !piece2.viewObject()) return false;
    const Rect& r1 = piece1.originalRect();
    const Rect& r2 = piece2.originalRect();
    const double c1x = r1.width / 2.0, c1y = r1.height / 2.0;
    const double c2x = r2.width / 2.0, c2y = r2.height / 2.0;
    const double e1x = r1.x + c1x, e1y = r1.y + c1y;
    const double e2x = r2.x + c2x, e2y = r2.y + c2y;
    // Piece 2's centre in piece 1's image coordinates.
    pd::Matrix toBase1, toBase2;
    if (matrices) {
        toBase1 = matrices->of(piece1);
        toBase2 = matrices->of(piece2);
    } else {
        toBase1 = piece1.viewObject()->getTransformationMatrix(nullptr);
        toBase2 = piece2.viewObject()->getTransformationMatrix(nullptr);
    }
    // Measuring in piece 1's image space takes its turn and place on the board out of the
    // comparison, so the result can be held directly against the home positions.
    const pd::Matrix toImage1 = toBase1.inverted() * toBase2;
    float a2x = 0, a2y = 0;
    toImage1.transformPoint(static_cast<float>(c2x), static_cast<float>(c2y), a2x, a2y);
    const double a1x = c1x, a1y = c1y;
    const double dExp = std::hypot(e1x - e2x, e1y - e2y);
    const double dAct = std::hypot(a1x - a2x, a1y - a2y);
    const double difference = std::abs(dAct - dExp);
    if (difference > distanceLimit) return false;
    // For centres closer than the limit a small offset swings the direction widely, so the angle
    // limit is loosened. With a limit of 20 and a difference of 5 it grows fourfold; a difference
    // of 0 would divide by zero and accepts any angle instead.
    if (dExp < distanceLimit)
        angleLimit = difference == 0 ? std::numeric_limits<double>::infinity()
                                     : angleLimit * distanceLimit / difference;
    const double angExp = degrees(std::atan2(e1y - e2y, e1x - e2x));
    const double angAct = degrees(std::atan2(a1y - a2y, a1x - a2x));
    const double delta = std::max(angExp, angAct) - std::min(angExp, angAct);
    // Directions of 179 and -179 degrees give a delta of 358 though they are 2 apart; the second
    // test covers that wrap.
    return delta < angleLimit || std::abs(delta - 360) < angleLimit;
}

void PuzzlePiece::destroy() {
    if (_destroyed) return;
    stopTween();
    removeFromParent();
    _destroyed = true;
}

}  // namespace game
