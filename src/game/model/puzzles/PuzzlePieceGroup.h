#pragma once

#include <memory>
#include <vector>

#include "game/model/puzzles/PuzzlePiece.h"
#include "platform/display/EventDispatcher.h"

namespace game {

// Joined pieces, moved and turned as one: the members stand in an inner container (the
// group's image) at their home top-left less the main piece's, upright inside the group,
// so the group shows them as they lie in the picture. The first member is the main piece:
// the group takes its home rectangle, its id plus GROUP_ID_OFFSET as its own id and its
// orientation. Off the stage, docking only lists a piece; the layout follows when the
// group enters the stage.
class PuzzlePieceGroup : public PuzzlePiece {
public:
    static constexpr int GROUP_ID_OFFSET = 100000;
    static constexpr double DOCK_SECONDS = 0.25;

    explicit PuzzlePieceGroup(const std::shared_ptr<PuzzlePiece>& mainPiece);
    ~PuzzlePieceGroup() override;

    bool isGroup() const override { return true; }
    int size() const override { return numPieces(); }
    int numPieces() const { return static_cast<int>(_pieces.size()); }
    const std::vector<std::shared_ptr<PuzzlePiece>>& pieces() const { return _pieces; }

    // Takes a piece in, or every member of another group (last docked first), which is
    // left empty. A member is not docked again.
    void dockPiece(const std::shared_ptr<PuzzlePiece>& piece, bool animate = true, bool merge = false);
    // Takes out a member other than the main piece and clears its on-place flag; the main
    // piece or a stranger changes nothing. Either way the piece is returned.
    std::shared_ptr<PuzzlePiece> undockPiece(const std::shared_ptr<PuzzlePiece>& piece);
    // The last docked member, taken out as above; none when the group is empty.
    std::shared_ptr<PuzzlePiece> undockTopPiece();

    bool isNeighbors(PuzzlePiece& piece) override;
    bool testForAdjacency(PuzzlePiece& piece1, int orientation1, PuzzlePiece& piece2, int orientation2,
                          double distanceLimit, double angleLimit,
                          PieceMatrices* matrices = nullptr) override;
    void destroy() override;

private:
    void onAddedToStage();
    // Where a member stands in the inner container.
    Point slotOf(const PuzzlePiece& piece) const;

    std::vector<std::shared_ptr<PuzzlePiece>> _pieces;
    platform::display::ScopedEventListener _stageListener;
};

}  // namespace game
