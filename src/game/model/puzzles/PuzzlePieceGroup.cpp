/*
 * Joins pieces into one that moves and turns as a whole. The first member is the reference: the
 * others get slots measured from its home rectangle, inside the group's own sprite. Off stage,
 * docking merely lists a piece; when the group reaches the stage the list is docked again, this
 * time with parents, positions and slides. Neighbour and join questions are passed on to the
 * members.
 */
#include "game/model/puzzles/PuzzlePieceGroup.h"

#include <algorithm>
#include <cmath>

#include "game/utils/TweenAnimationUtils.h"
#include "platform/display/Event.h"

namespace game {

namespace pd = platform::display;

PuzzlePieceGroup::PuzzlePieceGroup(const std::shared_ptr<PuzzlePiece>& mainPiece)
    : PuzzlePiece(mainPiece->id() + GROUP_ID_OFFSET, std::make_shared<pd::Sprite>(), {},
                  mainPiece->originalRect()) {
    setVolumeFilters(mainPiece->volumeFilters());
    // The group takes over the first piece's home rectangle, orientation and position, so that
    // piece shows in the same place once it stands at the group's origin. The position is set
    // after the turn because re-pivoting may shift it.
    rotate(mainPiece->orientation(), false, false);
    dockPiece(mainPiece, false);
    setPosition(mainPiece->x(), mainPiece->y());
    mainPiece->setPosition(0, 0);
    _stageListener = addScopedEventListener(pd::Event::ADDED_TO_STAGE, [this](pd::Event& event) {
        if (event.target() == this) onAddedToStage();
    });
}

PuzzlePieceGroup::~PuzzlePieceGroup() = default;

// With the first piece at home at (100, 50), a piece at home at (180, 50) gets slot (80, 0). The
// first piece itself gets (0, 0).
PuzzlePiece::Point PuzzlePieceGroup::slotOf(const PuzzlePiece& piece) const {
    const Rect& main = _pieces.empty() ? piece.originalRect() : _pieces.front()->originalRect();
    return Point{piece.originalRect().x - main.x, piece.originalRect().y - main.y};
}

void PuzzlePieceGroup::dockPiece(const std::shared_ptr<PuzzlePiece>& piece, bool animate, bool merge) {
    if (!piece || piece.get() == this) return;
    // Another group is emptied from its top down, its first piece included, and its members join
    // singly.
    if (auto group = std::dynamic_pointer_cast<PuzzlePieceGroup>(piece)) {
        while (auto member = group->undockTopPiece()) dockPiece(member, animate, merge);
        return;
    }
    if (std::find(_pieces.begin(), _pieces.end(), piece) != _pieces.end()) return;
    if (!stage()) {
        _pieces.push_back(piece);
        return;
    }
    auto* inner = viewObject()->asContainer();
    const Point slot = slotOf(*piece);
    Point start = slot;
    // The start is measured before the piece is turned upright and given its new parent, since
    // both change its bounds.
    if (!_pieces.empty() && piece->parent()) {
        pd::DisplayObjectContainer* parent = piece->parent();
        const Rect bounds = piece->getBounds(parent);
        Point corner{bounds.x, bounds.y};
        if (!merge) {
            // Finds where the image's top-left corner lies after the turn: at orientation 1 a 100
            // by 60 image has bounds of 60 by 100, and that corner is at their top right.
            switch (piece->orientation()) {
                case 1:
                    corner.x += bounds.width;
                    break;
                case 2:
                    corner = Point{bounds.x + bounds.width, bounds.y + bounds.height};
                    break;
                case 3:
                    corner.y += bounds.height;
                    break;
                default:
                    break;
            }
        }
        start = inner->globalToLocal(parent->localToGlobal(corner));
    }
    piece->setOnPlace(true);
    // From here the group's holder does the turning, so the member itself stands upright.
    piece->rotate(0, false, false);
    inner->addChild(piece);
    _pieces.push_back(piece);
    // Ends a slide still running from an earlier docking, which would pull the piece away from its
    // new slot.
    piece->setMoveTween(nullptr);
    pd::Juggler* juggler = TweenAnimationUtils::currentJuggler();
    if (animate && juggler && (start.x != slot.x || start.y != slot.y)) {
        piece->setPosition(start.x, start.y);
        auto slide = std::make_shared<pd::Tween>(piece, DOCK_SECONDS, "easeOut");
        slide->moveTo(slot.x, slot.y);
        piece->setMoveTween(slide);
        juggler->add(slide);
    } else {
        piece->setPosition(slot.x, slot.y);
    }
    setPosition(std::round(x()), std::round(y()));
}

void PuzzlePieceGroup::onAddedToStage() {
    std::vector<std::shared_ptr<PuzzlePiece>> members;
    // The list must be empty first: dockPiece ignores pieces already in it, and slots are measured
    // from its front. Docking in the old order keeps the first piece first.
    members.swap(_pieces);
    for (const auto& member : members) dockPiece(member, false);
}

std::shared_ptr<PuzzlePiece> PuzzlePieceGroup::undockPiece(const std::shared_ptr<PuzzlePiece>& piece) {
    const auto found = std::find(_pieces.begin(), _pieces.end(), piece);
    // The first piece cannot be taken out this way, as the slots hang on it. It comes back still
    // docked, just as a piece that is no member comes back unchanged.
    if (found == _pieces.end() || found == _pieces.begin()) return piece;
    _pieces.erase(found);
    piece->setOnPlace(false);
    return piece;
}

// Unlike undockPiece this gives up the first piece too; null tells that the group is empty. The
// piece keeps its parent until someone moves it.
std::shared_ptr<PuzzlePiece> PuzzlePieceGroup::undockTopPiece() {
    if (_pieces.empty()) return nullptr;
    auto piece = _pieces.back();
    _pieces.pop_back();
    piece->setOnPlace(false);
    return piece;
}

bool PuzzlePieceGroup::isNeighbors(PuzzlePiece& piece) {
    return std::any_of(_pieces.begin(), _pieces.end(), [&](const std::shared_ptr<PuzzlePiece>& member) {
        return piece.isNeighbors(*member);
    });
}

bool PuzzlePieceGroup::testForAdjacency(PuzzlePiece&, int orientation1, PuzzlePiece& piece2, int orientation2,
                                        double distanceLimit, double angleLimit, PieceMatrices* matrices) {
    return std::any_of(_pieces.begin(), _pieces.end(), [&](const std::shared_ptr<PuzzlePiece>& member) {
        // The roles are swapped so that piece2, if it is a group, spreads the test over its own
        // members in turn. Each orientation travels with its side.
        return piece2.testForAdjacency(piece2, orientation2, *member, orientation1, distanceLimit, angleLimit,
                                       matrices);
    });
}

void PuzzlePieceGroup::destroy() {
    if (destroyed()) return;
    for (const auto& member : _pieces) member->destroy();
    _pieces.clear();
    _stageListener = {};
    PuzzlePiece::destroy();
}

}  // namespace game
