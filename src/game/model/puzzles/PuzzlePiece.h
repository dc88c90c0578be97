#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/model/puzzles/PuzzleFilter.h"
#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"
#include "platform/display/Tween.h"

namespace game {

class PuzzlePiece;

// The image-to-board matrices of the pieces, taken once for one drop's join walk: pieces
// that join do not move on screen, so the matrices stay good while the walk docks them.
class PieceMatrices {
public:
    // The matrix from the piece's image to the base space (the board's root).
    const platform::display::Matrix& of(PuzzlePiece& piece);
    void clear() { _matrices.clear(); }

private:
    std::unordered_map<const PuzzlePiece*, platform::display::Matrix> _matrices;
};

// One jigsaw piece: its image inside a turning holder inside the piece. The holder stands
// at the pivot and is turned by the orientation (quarter turns clockwise); the image
// stands at minus the pivot, so upright its top-left lies on the piece's origin whatever
// the pivot. The home rectangle is where the image lies in the assembled picture.
class PuzzlePiece : public platform::display::Sprite {
public:
    using Rect = platform::display::Rect;
    using Point = platform::display::Point;
    using Callback = std::function<void(PuzzlePiece&)>;

    static constexpr double ROTATE_SECONDS = 0.3;

    PuzzlePiece(int id, std::shared_ptr<platform::display::DisplayObject> viewObject,
                std::vector<int> neighbors, Rect originalRect);
    ~PuzzlePiece() override;

    int id() const { return _id; }
    const std::vector<int>& neighbors() const { return _neighbors; }
    const Rect& originalRect() const { return _originalRect; }
    int orientation() const { return _orientation; }
    const std::shared_ptr<platform::display::DisplayObject>& viewObject() const { return _viewObject; }
    const std::shared_ptr<platform::display::Sprite>& container() const { return _container; }
    bool onPlace() const { return _onPlace; }
    void setOnPlace(bool value) { _onPlace = value; }
    bool destroyed() const { return _destroyed; }
    // The pack's filter descriptions, carried for the piece (a group takes its first piece's).
    const std::vector<PuzzleFilter>& volumeFilters() const { return _volumeFilters; }
    void setVolumeFilters(std::vector<PuzzleFilter> filters) { _volumeFilters = std::move(filters); }
    virtual bool isGroup() const { return false; }
    // The pieces it stands for: one, or a group's members.
    virtual int size() const { return 1; }

    // Turns to `orientation` (taken modulo 4). Tied to the cursor with a centre (a point in
    // the image's own coordinates) it turns about that point and moves the pivot back
    // after; otherwise about the normal pivot. The callback gets the piece once turned;
    // turning to the current orientation calls it at once and moves nothing.
    void rotate(int orientation, bool tieToCursor, bool animate, const Callback& callback = {},
                std::optional<Point> centerPosition = std::nullopt);
    // Moves the pivot without moving the piece on screen.
    void updateRotationPoint(bool tieToCursor = false, std::optional<Point> centerPosition = std::nullopt);
    // Stops the turn and any move tween where they stand.
    void stopTween();
    // The centre of the home rectangle, rounded (halves up).
    Point normalPivot() const;
    bool rotating() const { return static_cast<bool>(_turn); }

    // Whether this piece lists the other (a group: any member).
    virtual bool isNeighbors(PuzzlePiece& piece);
    // The join test: same orientation, and the pair test over the pieces (and members).
    bool checkForAdjacency(PuzzlePiece& piece, double distanceLimit, double angleLimit,
                           PieceMatrices* matrices = nullptr);
    virtual bool testForAdjacency(PuzzlePiece& piece1, int orientation1, PuzzlePiece& piece2,
                                  int orientation2, double distanceLimit, double angleLimit,
                                  PieceMatrices* matrices = nullptr);

    // Leaves its parent and is marked destroyed, once.
    virtual void destroy();

    // A move tween of the piece, stopped with it.
    void setMoveTween(std::shared_ptr<platform::display::Tween> tween);

protected:
    void setRotationAngle(double degrees);

private:
    void finishTurn(bool tieToCursor, const Callback& callback);

    int _id;
    std::vector<int> _neighbors;
    Rect _originalRect;
    int _orientation = 0;
    double _angle = 0;
    std::shared_ptr<platform::display::DisplayObject> _viewObject;
    std::shared_ptr<platform::display::Sprite> _container;
    bool _onPlace = false;
    bool _destroyed = false;
    std::vector<PuzzleFilter> _volumeFilters;
    std::shared_ptr<platform::display::Tween> _turn;
    std::shared_ptr<platform::display::Tween> _move;
};

}  // namespace game
