/*
 * Tests the jigsaw game from the single piece up to the board and its saved form. Pieces are built
 * with a home rectangle and neighbour ids; the first tests turn, compare and group them directly,
 * the later ones put them on a board, drive it with drag() and check pieces, events and saved
 * bytes. Time is the fixture's juggler, so a running turn ends only when run() advances it. Boards
 * get a fixed random seed, which makes their scatter repeatable, and the events of a test's boards
 * collect in one list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/model/puzzles/JigsawPuzzle.h"
#include "game/model/puzzles/PuzzlePiece.h"
#include "game/model/puzzles/PuzzlePieceGroup.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Clock.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/SavedBoard.h"
#include "support/TempDir.h"

using namespace game;
namespace pd = platform::display;
using testsupport::Bytes;
using testsupport::pieceRecord;
using testsupport::operator+;
using PiecePtr = std::shared_ptr<PuzzlePiece>;

namespace {

constexpr double PI = 3.14159265358979323846;

// `rect` is the piece's home in the finished picture, not its place on the board. It also gives
// the image its size, and joining and placing are measured against it.
PiecePtr piece(int id, pd::Rect rect, std::vector<int> neighbors = {}) {
    return std::make_shared<PuzzlePiece>(id, std::make_shared<pd::Quad>(rect.width, rect.height),
                                         std::move(neighbors), rect);
}

// A row of pieces 1..n, each 40 x 40, each bordering the next.
std::vector<PiecePtr> row(int n) {
    // Bordering pieces list each other, as a join needs. With n = 3 the homes are at x 0, 40 and
    // 80, and piece 2 lists 1 and 3; row(1) has no neighbours.
    std::vector<PiecePtr> pieces;
    for (int id = 1; id <= n; ++id) {
        std::vector<int> neighbors;
        if (id > 1) neighbors.push_back(id - 1);
        if (id < n) neighbors.push_back(id + 1);
        pieces.push_back(piece(id, pd::Rect{40.0f * (id - 1), 0, 40, 40}, neighbors));
    }
    return pieces;
}

pd::Rect globalBounds(pd::DisplayObject& object) {
    return object.getBounds(nullptr);
}

// Pieces and boards on a stage (groups lay out their members there), with the tween clock.
// A completion is logged as a change-log case, kept in the local store.
struct Jigsaw : ::testing::Test {
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    std::shared_ptr<pd::Stage> stage = std::make_shared<pd::Stage>(1334, 750);
    pd::Juggler juggler;
    std::vector<std::string> events;

    void SetUp() override {
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir.path(), clock);
        // The registry and the juggler are installed as raw pointers to objects this fixture owns.
        // TearDown() clears both, or they would point at dead objects once the test is over.
        platform::runtime::LocalStoreRegistry::install(registry.get());
        TweenAnimationUtils::useJuggler(&juggler);
    }
    void TearDown() override {
        TweenAnimationUtils::useJuggler(nullptr);
        platform::runtime::LocalStoreRegistry::install(nullptr);
    }

    void run(double seconds = 1) {
        // Small steps play a tween out like frames. The total goes beyond `seconds` by less than
        // about one step, so run(0.2) stays clear of the 0.3 s a turn takes.
        for (double t = 0; t < seconds; t += 0.02) juggler.advanceTime(0.02);
    }
    std::shared_ptr<JigsawPuzzle> board(std::vector<PiecePtr> pieces, pd::Rect border = {0, 0, 400, 300}) {
        const int total = static_cast<int>(pieces.size());
        auto made = std::make_shared<JigsawPuzzle>(std::move(pieces), total, pd::Rect{0, 0, 1183, 530},
                                                   border, nullptr, nullptr, 1.0f);
        // Seeding comes before load(), so that a scatter comes out the same in each run.
        made->random().seed(7);
        stage->addChild(made);
        for (const char* type :
             {JigsawPuzzle::ALMOST, JigsawPuzzle::ROTATE, JigsawPuzzle::COMPLETE, JigsawPuzzle::TUTOR_MOVE})
            made->addEventListener(type, [this, type](pd::Event&) { events.emplace_back(type); });
        return made;
    }
    // A drag of `moves` move events from the piece's origin, ending `delta` away.
    void drag(JigsawPuzzle& jigsaw, const PiecePtr& item, pd::Point delta, int moves = 6) {
        // The origin is read once, before the press, and the grip lies one unit inside the piece.
        // With 0 moves the loop is skipped, and press and release make a tap. The default of 6
        // moves is enough for a drag that ends far off not to turn the piece.
        const pd::Point from{item->x() + 1, item->y() + 1};
        jigsaw.press(from, item->viewObject().get());
        for (int i = 1; i <= moves; ++i)
            jigsaw.move(pd::Point{from.x + delta.x * i / moves, from.y + delta.y * i / moves});
        jigsaw.release(pd::Point{from.x + delta.x, from.y + delta.y});
    }
    int count(const std::string& type) const {
        return static_cast<int>(std::count(events.begin(), events.end(), type));
    }
};

// Every configured piece once on the board, free or inside a free group, and the grouped
// count matching the groups.
void expectEachPieceOnce(const JigsawPuzzle& jigsaw) {
    // A lost piece shows up as a missing key and a doubled one as a count of 2. Groups are counted
    // by their members, since a group's own id is not a piece id.
    std::map<int, int> seen;
    int grouped = 0;
    for (const auto& item : jigsaw.freeItems()) {
        if (const auto group = std::dynamic_pointer_cast<PuzzlePieceGroup>(item)) {
            grouped += group->numPieces();
            for (const auto& member : group->pieces()) ++seen[member->id()];
        } else {
            ++seen[item->id()];
        }
    }
    for (const auto& placed : jigsaw.placedPieces()) ++seen[placed->id()];
    ASSERT_EQ(seen.size(), jigsaw.pieces().size());
    for (const auto& [id, times] : seen) EXPECT_EQ(times, 1) << "piece " << id;
    EXPECT_EQ(jigsaw.piecesGrouped(), grouped);
}

// ---- pieces and groups

TEST_F(Jigsaw, TurnsReduceModuloFourAndTheCurrentOrientationCallsBackAtOnce) {
    for (const auto& [to, expected] : std::vector<std::pair<int, int>>{{5, 1}, {-1, 3}, {4, 0}}) {
        const auto p = piece(1, {0, 0, 40, 40});
        p->rotate(to, false, false);
        EXPECT_EQ(p->orientation(), expected) << to;
    }
    const auto p = piece(1, {0, 0, 40, 40});
    int calls = 0;
    // 4 reduces to 0, the orientation the piece already has, so the callback runs inside the call
    // and the juggler stays empty.
    p->rotate(4, false, true, [&](PuzzlePiece& turned) {
        EXPECT_EQ(&turned, p.get());
        ++calls;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(juggler.numObjects(), 0u) << "no tween for no turn";

    p->rotate(1, false, true, [&](PuzzlePiece&) { ++calls; });
    run(0.2);
    EXPECT_EQ(calls, 1) << "a turn takes 0.3 s";
    run(0.2);
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(p->container()->rotation(), PI / 2, 1e-5);
}

TEST_F(Jigsaw, ATurnAboutATouchPointEndsWithTheNormalPivotAndThePieceWhereTheTurnLeftIt) {
    const auto p = piece(1, {0, 0, 40, 40});
    stage->addChild(p);
    // About (10, 10) a point (x, y) goes to (20 - y, x): y from 0 to 40 becomes x from 20 down to
    // -20. The container is back at (20, 20), the middle of the piece, so the shift of 20 to the
    // left lies in the piece's own position.
    p->rotate(1, true, false, {}, pd::Point{10, 10});
    // A quarter turn clockwise about (10, 10) lays the 40 x 40 image over x -20..20.
    const pd::Rect bounds = globalBounds(*p);
    EXPECT_NEAR(bounds.x, -20, 1e-4);
    EXPECT_NEAR(bounds.y, 0, 1e-4);
    EXPECT_FLOAT_EQ(p->container()->x(), 20);
    EXPECT_FLOAT_EQ(p->container()->y(), 20);
}

// Two 40 x 40 pieces side by side in the picture: 1 at (0, 0), 2 at (40, 0). Piece 2 is
// laid at the given place (piece 1 stays at the origin).
TEST_F(Jigsaw, TheJoinTestWeighsDistanceThenAngle) {
    // Piece 2 moves on a circle of radius 40 around piece 1, so the distance stays right and the
    // angle alone decides. at(14.99) is about (38.6, -10.3).
    const auto at = [](double degrees) {  // piece 2's place for an actual direction of 180 - degrees
        const double a = (180 - degrees) * PI / 180;
        return pd::Point{static_cast<float>(-40 * std::cos(a)), static_cast<float>(-40 * std::sin(a))};
    };
    const struct {
        const char* what;
        pd::Point place;
        bool adjacent;
    } cases[] = {
        {"as in the picture", {40, 0}, true},
        {"10 further", {50, 0}, true},
        {"10.5 further", {50.5f, 0}, false},
        {"turned by just under 15 degrees about piece 1", at(14.99), true},
        {"turned by just over 15 degrees", at(15.01), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto one = piece(1, {0, 0, 40, 40}, {2});
        const auto two = piece(2, {40, 0, 40, 40}, {1});
        stage->addChild(one);
        stage->addChild(two);
        two->setPosition(c.place.x, c.place.y);
        // 10 is the allowed difference from the 40 units between the homes, and 15 the allowed
        // angle in degrees. The limit itself still joins: 50 - 40 passes, 50.5 - 40 does not. The
        // answer must be the same from both sides.
        EXPECT_EQ(one->checkForAdjacency(*two, 10, 15), c.adjacent);
        EXPECT_EQ(two->checkForAdjacency(*one, 10, 15), c.adjacent);
        one->destroy();
        two->destroy();
    }
}

TEST_F(Jigsaw, DirectionsEitherSideOfTheHalfTurnAreTwoDegreesApart) {
    // Expected direction 179 degrees, actual -179.
    const double e = 179 * PI / 180, a = -179 * PI / 180;
    const auto one = piece(1, {0, 0, 40, 40}, {2});
    const auto two =
        piece(2, {static_cast<float>(-40 * std::cos(e)), static_cast<float>(-40 * std::sin(e)), 40, 40}, {1});
    stage->addChild(one);
    stage->addChild(two);
    two->setPosition(static_cast<float>(-40 * std::cos(a)), static_cast<float>(-40 * std::sin(a)));
    EXPECT_TRUE(one->checkForAdjacency(*two, 10, 15));
}

TEST_F(Jigsaw, JoiningNeedsBothListingsAndOneOrientation) {
    const auto one = piece(1, {0, 0, 40, 40}, {2});
    // Piece 2 lists no neighbours, so the pair fails although it lies exactly as in the picture.
    const auto two = piece(2, {40, 0, 40, 40}, {});
    stage->addChild(one);
    stage->addChild(two);
    two->setPosition(40, 0);
    EXPECT_TRUE(one->isNeighbors(*two)) << "the listing side";
    EXPECT_FALSE(two->isNeighbors(*one));
    EXPECT_FALSE(one->checkForAdjacency(*two, 10, 15));

    const auto three = piece(3, {40, 0, 40, 40}, {4});
    const auto four = piece(4, {0, 0, 40, 40}, {3});
    stage->addChild(three);
    stage->addChild(four);
    three->setPosition(40, 0);
    four->setPosition(0, 0);
    ASSERT_TRUE(four->checkForAdjacency(*three, 10, 15));
    // Turned differently, they never join.
    three->rotate(1, false, false);
    EXPECT_FALSE(four->checkForAdjacency(*three, 10, 15));
}

TEST_F(Jigsaw, AGroupTakesItsMainPieceIdAndKeepsItsMembersLayoutWhenTurned) {
    const auto main = piece(12, {80, 40, 40, 40}, {13});
    const auto other = piece(13, {120, 40, 40, 40}, {12});
    // The group starts where its main piece lies, and members are laid out from that piece's home:
    // 120 - 80 = 40 inside the group, 300 + 40 = 340 on the stage.
    main->setPosition(300, 200);
    stage->addChild(main);
    stage->addChild(other);
    auto group = std::make_shared<PuzzlePieceGroup>(main);
    // The group's id is the main piece's id plus 100000.
    EXPECT_EQ(group->id(), 100012);
    // Docking before the group is on the stage just lists the member; adding the group to the
    // stage moves the member in and lays it out.
    group->dockPiece(other, false);
    EXPECT_EQ(group->numPieces(), 2);
    EXPECT_EQ(other->parent(), stage.get()) << "off the stage only listed";
    stage->addChild(group);
    ASSERT_EQ(other->parent(), group->viewObject().get());
    EXPECT_FLOAT_EQ(other->x(), 40);
    EXPECT_FLOAT_EQ(main->x(), 0);
    EXPECT_TRUE(other->onPlace());
    EXPECT_FLOAT_EQ(globalBounds(*main).x, 300);
    EXPECT_FLOAT_EQ(globalBounds(*other).x, 340);

    // The second member's centre is 40 to the right of the pivot, and a quarter turn clockwise
    // puts it 40 below.
    group->rotate(1, false, false);
    // About the group's pivot (20, 20): the second member now lies below the first.
    const pd::Rect a = globalBounds(*main), b = globalBounds(*other);
    EXPECT_NEAR(b.x, a.x, 1e-3);
    EXPECT_NEAR(b.y - a.y, 40, 1e-3);
}

TEST_F(Jigsaw, DockingAGroupTakesAllItsMembers) {
    auto pieces = row(5);
    for (const auto& p : pieces) stage->addChild(p);
    // These groups are on the stage before anything is docked, so members move over at once. `two`
    // holds pieces 1 and 2, `three` holds 3, 4 and 5; docking `three` empties it into `two`, where
    // piece 5 lies at 4 * 40 = 160.
    auto two = std::make_shared<PuzzlePieceGroup>(pieces[0]);
    stage->addChild(two);
    two->dockPiece(pieces[1], false);
    auto three = std::make_shared<PuzzlePieceGroup>(pieces[2]);
    stage->addChild(three);
    three->dockPiece(pieces[3], false);
    three->dockPiece(pieces[4], false);
    three->dockPiece(pieces[4], false);
    EXPECT_EQ(three->numPieces(), 3) << "a member is not docked again";
    two->dockPiece(three, false);
    EXPECT_EQ(two->numPieces(), 5);
    EXPECT_EQ(three->numPieces(), 0);
    for (const auto& p : pieces) EXPECT_EQ(p->parent(), two->viewObject().get());
    EXPECT_FLOAT_EQ(pieces[4]->x(), 160);
}

// ---- the board

TEST_F(Jigsaw, ScatterSlotsHoldTheTotal) {
    // More slots than pieces is fine, 8 for 5 here; fewer would leave a piece without a place.
    const auto slots = JigsawPuzzle::slots(5, {0, 0, 100, 100}, {0, 0, 100, 100});
    EXPECT_EQ(slots.size(), 8u) << "h = 3 and d = 1: two slots a run";
    const auto wide = JigsawPuzzle::slots(127, {0, 0, 1183, 530}, {0, 0, 800, 400});
    EXPECT_GE(wide.size(), 127u);
}

TEST_F(Jigsaw, AScatterLaysEveryPieceOnceInsideTheViewAtWholeUnits) {
    auto jigsaw = board(row(9));
    jigsaw->load();
    // A second load on the same board, now with empty bytes, has to start over and not add a
    // second set of pieces.
    jigsaw->load(Bytes{});
    expectEachPieceOnce(*jigsaw);
    ASSERT_EQ(jigsaw->freeItems().size(), 9u);
    for (const auto& item : jigsaw->freeItems()) {
        const pd::Rect bounds = item->getBounds(jigsaw->container().get());
        EXPECT_GE(bounds.x, -1e-3);
        EXPECT_GE(bounds.y, -1e-3);
        EXPECT_LE(bounds.x + bounds.width, 1183 + 1e-3);
        EXPECT_LE(bounds.y + bounds.height, 530 + 1e-3);
        EXPECT_EQ(item->x(), std::round(item->x()));
        EXPECT_EQ(item->y(), std::round(item->y()));
    }
}

TEST_F(Jigsaw, AutoPlacePlacesAnUprightPieceWithinTenUnitsOfHome) {
    const struct {
        const char* what;
        float offset;
        int orientation;
        bool placed;
    } cases[] = {
        {"10 units off", 10, 0, true},
        {"10.5 units off", 10.5f, 0, false},
        {"at home but turned", 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto jigsaw = board(row(3));
        // Grouping is off so that a scattered neighbour cannot join the dropped piece and blur the
        // result.
        jigsaw->setAutoGroup(false);
        jigsaw->load(pieceRecord(2, 300, 300, c.orientation));
        const auto two = jigsaw->pieces()[1];
        // Home is (40, 0); the drop lands `offset` right of it.
        drag(*jigsaw, two, pd::Point{40 + c.offset - two->x(), -two->y()});
        EXPECT_EQ(two->onPlace(), c.placed);
        EXPECT_EQ(jigsaw->piecesPlaced(), c.placed ? 1 : 0);
        if (c.placed) {
            EXPECT_FLOAT_EQ(two->x(), 40);
            EXPECT_FLOAT_EQ(two->y(), 0);
        }
        EXPECT_EQ(two->filter(), nullptr) << "the glow goes with the drop";
        jigsaw->destroy();
    }
}

TEST_F(Jigsaw, AShortDragThatPlacesItsPieceDoesNotTurnIt) {
    auto jigsaw = board(row(3));
    jigsaw->load(pieceRecord(2, 300, 300, 0));
    const auto two = jigsaw->pieces()[1];
    // Three moves would otherwise make a quarter turn. The piece ends exactly at home, and placing
    // it takes precedence.
    drag(*jigsaw, two, pd::Point{40 - two->x(), -two->y()}, 3);
    run();
    EXPECT_TRUE(two->onPlace());
    EXPECT_EQ(two->orientation(), 0);
    EXPECT_EQ(count(JigsawPuzzle::ROTATE), 0);
}

TEST_F(Jigsaw, EveryReleaseWithTwoFreeItemsSaysAlmost) {
    auto jigsaw = board(row(2));
    // Piece 1 ends at (630, 330) and then at (660, 360), far from its home and from piece 2, so
    // both stay free after each release.
    jigsaw->load(pieceRecord(1, 600, 300, 0) + pieceRecord(2, 100, 100, 0));
    drag(*jigsaw, jigsaw->pieces()[0], {30, 30});
    drag(*jigsaw, jigsaw->pieces()[0], {30, 30});
    EXPECT_EQ(count(JigsawPuzzle::ALMOST), 2);
    EXPECT_EQ(count(JigsawPuzzle::TUTOR_MOVE), 2);
    EXPECT_EQ(count(JigsawPuzzle::ROTATE), 0) << "long drags turn nothing";
}

TEST_F(Jigsaw, ATapOrAShortDragTurnsTheItemAQuarterClockwise) {
    // Few moves or a small distance is enough to turn: three moves turn even after 200 units,
    // while five turn when ending 4 away and not at 200.
    const struct {
        const char* what;
        int moves;
        pd::Point delta;
        bool turns;
    } cases[] = {
        {"a tap", 0, {0, 0}, true},
        {"three moves ending far", 3, {200, 0}, true},
        {"five moves ending 4 units off", 5, {4, 0}, true},
        {"five moves ending far", 5, {200, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is shared by the boards of this loop, so it is emptied for each case.
        events.clear();
        auto jigsaw = board(row(3));
        jigsaw->load(pieceRecord(1, 500, 300, 0));
        const auto one = jigsaw->pieces()[0];
        drag(*jigsaw, one, c.delta, c.moves);
        run();
        EXPECT_EQ(one->orientation(), c.turns ? 1 : 0);
        EXPECT_EQ(count(JigsawPuzzle::ROTATE), c.turns ? 1 : 0);
        EXPECT_FALSE(jigsaw->locked());
        jigsaw->destroy();
    }
}

TEST_F(Jigsaw, APressWhileATurnRunsDoesNothingUntilItsRelease) {
    auto jigsaw = board(row(3));
    jigsaw->load(pieceRecord(1, 500, 300, 0) + pieceRecord(3, 100, 300, 0));
    const auto one = jigsaw->pieces()[0], three = jigsaw->pieces()[2];
    // The tap starts a turn, and without run() no time passes, so both drags of piece 3 fall
    // within it. A press made while the board is locked has no effect even at its release, and
    // numActions() ends at 1 for the first tap alone.
    drag(*jigsaw, one, {0, 0}, 0);
    ASSERT_TRUE(jigsaw->locked()) << "turning";
    drag(*jigsaw, three, {100, 0}, 6);
    EXPECT_FLOAT_EQ(three->x(), 100) << "not dragged";
    drag(*jigsaw, three, {0, 0}, 0);
    run();
    EXPECT_EQ(three->orientation(), 0) << "not turned";
    EXPECT_EQ(one->orientation(), 1);
    EXPECT_EQ(jigsaw->numActions(), 1);
}

TEST_F(Jigsaw, ADropBetweenTwoBordersJoinsBothAndOneGroupOfAllCompletesWithoutAutoPlace) {
    auto jigsaw = board(row(3));
    jigsaw->setAutoPlace(false);
    EXPECT_TRUE(jigsaw->autoGroup()) << "one of the two stays on";
    jigsaw->load(pieceRecord(1, 100, 100, 0) + pieceRecord(3, 180, 100, 0) + pieceRecord(2, 400, 300, 0));
    const auto two = jigsaw->pieces()[1];
    // Dropped at (140, 100), piece 2 is 40 from piece 1 at x 100 and 40 from piece 3 at x 180, the
    // exact distances in the picture.
    drag(*jigsaw, two, pd::Point{140 - two->x(), 100 - two->y()});
    run();
    // Piece 2 joins piece 1's new group, which then takes piece 3: one group holds all,
    // and it is placed wherever it lies.
    EXPECT_EQ(count(JigsawPuzzle::COMPLETE), 1);
    EXPECT_EQ(jigsaw->piecesPlaced(), 3);
    EXPECT_TRUE(jigsaw->freeItems().empty());
    // Completion takes the pieces out of the group into the board's container and puts them at
    // their homes, x 0, 40 and 80, though the group lay at x 100.
    for (const auto& p : jigsaw->pieces()) {
        EXPECT_FLOAT_EQ(p->x(), p->originalRect().x) << p->id();
        EXPECT_FLOAT_EQ(p->y(), 0) << p->id();
        EXPECT_EQ(p->parent(), jigsaw->container().get());
    }
}

TEST_F(Jigsaw, AGroupOfAllTurnedIsTurnedUprightAsItIsPlaced) {
    auto jigsaw = board(row(2));
    jigsaw->setAutoPlace(false);
    jigsaw->load(Bytes{0x67, 0x01, 0x2C, 0x00, 0xC8, 0x02, 0x02, 0x01, 0x02, 0x2E});
    ASSERT_EQ(jigsaw->freeItems().size(), 1u);
    const auto group = jigsaw->freeItems()[0];
    EXPECT_EQ(group->orientation(), 2);
    // The tap leads to the placing of the whole picture. Two seconds give the turning time to end,
    // and piece 2 at x 40 then shows the upright layout.
    drag(*jigsaw, group, {0, 0}, 0);
    run(2);
    EXPECT_EQ(count(JigsawPuzzle::COMPLETE), 1);
    EXPECT_EQ(jigsaw->piecesPlaced(), 2);
    EXPECT_EQ(jigsaw->pieces()[1]->x(), 40);
}

// ---- the saved board

TEST_F(Jigsaw, SavedRecordsHoldPiecesAndGroupsAsTheyLie) {
    auto single = board({piece(3, {0, 0, 40, 40})});
    const Bytes turnedPiece{0x70, 0x03, 0x00, 0x78, 0x00, 0x2D, 0x01, 0x2E};
    single->load(turnedPiece);
    EXPECT_EQ(single->pieces()[0]->x(), 120);
    EXPECT_EQ(single->pieces()[0]->orientation(), 1);
    EXPECT_EQ(single->save(), turnedPiece);

    auto pair = board({piece(4, {0, 0, 40, 40}, {5}), piece(5, {40, 0, 40, 40}, {4})});
    const Bytes group{0x67, 0x01, 0x2C, 0x00, 0xC8, 0x00, 0x02, 0x04, 0x05, 0x2E};
    pair->load(group);
    ASSERT_EQ(pair->freeItems().size(), 1u);
    EXPECT_EQ(pair->piecesGrouped(), 2);
    EXPECT_FLOAT_EQ(globalBounds(*pair->pieces()[1]).x, 340) << "the member on its slot";
    EXPECT_EQ(pair->save(), group);

    // A position left of the view is written as such, and read back pulled inside.
    pair->load();
    // The new scatter decides how piece 4 lies and where it stands in the free list. It is set
    // upright and then looked up by id, so the expected record does not depend on the draw.
    pair->pieces()[0]->rotate(0, false, false);
    const auto& free = pair->freeItems();
    const auto four = free[0]->id() == 4 ? free[0] : free[1];
    four->setPosition(-5, 7);
    const Bytes saved = pair->save();
    const Bytes expected{0x70, 0x04, 0xFF, 0xFB, 0x00, 0x07, 0x00, 0x2E};
    // Piece 5 is saved wherever the scatter put it, so the record is searched for within the bytes
    // instead of comparing them whole.
    EXPECT_NE(std::search(saved.begin(), saved.end(), expected.begin(), expected.end()), saved.end());
    pair->load(expected);
    // x is raised from -5 to 0, the view's left edge; y was inside and keeps its 7.
    EXPECT_FLOAT_EQ(pair->pieces()[0]->x(), 0);
    EXPECT_FLOAT_EQ(pair->pieces()[0]->y(), 7);
}

TEST_F(Jigsaw, PlacedPiecesAreSavedOnlyWhenAsked) {
    auto jigsaw = board(row(2));
    jigsaw->setAutoGroup(false);
    jigsaw->load(pieceRecord(1, 300, 300, 0) + pieceRecord(2, 500, 300, 0));
    // 300 - 300 brings piece 1 to its home at (0, 0), where it is placed and leaves the free
    // pieces. save(false) then omits it, while save() adds a record for placed pieces after the
    // free ones.
    drag(*jigsaw, jigsaw->pieces()[0], pd::Point{-300, -300});
    ASSERT_EQ(jigsaw->piecesPlaced(), 1);
    EXPECT_EQ(jigsaw->save(false), pieceRecord(2, 500, 300, 0));
    const Bytes placed{0x63, 0x01, 0x01, 0x2E};
    EXPECT_EQ(jigsaw->save(), pieceRecord(2, 500, 300, 0) + placed);
}

// The piece picked up last lies on top, and the saved board keeps that stacking.
TEST_F(Jigsaw, APickedUpPieceIsSavedLastSoItComesBackOnTop) {
    auto jigsaw = board(row(3));
    jigsaw->setAutoGroup(false);
    jigsaw->setAutoPlace(false);
    jigsaw->load(pieceRecord(1, 300, 300, 0) + pieceRecord(2, 500, 300, 0) + pieceRecord(3, 700, 300, 0));
    // The drag ends at x 320, 180 from piece 2 and far from home, so the piece neither joins nor
    // gets placed, and six moves ending 20 away do not turn it.
    drag(*jigsaw, jigsaw->pieces()[0], pd::Point{20, 0});
    run();
    const Bytes saved = jigsaw->save(false);
    // Records run from the bottom of the stack to the top. Loading keeps that order, so piece 1 is
    // again the container's last child.
    EXPECT_EQ(saved, pieceRecord(2, 500, 300, 0) + pieceRecord(3, 700, 300, 0) + pieceRecord(1, 320, 300, 0));
    jigsaw->load(saved);
    EXPECT_EQ(jigsaw->container()->getChildAt(jigsaw->container()->numChildren() - 1), jigsaw->pieces()[0]);
}

TEST_F(Jigsaw, BrokenSavedBytesRestoreWhatTheyCanAndScatterTheRest) {
    // One turned piece and one group of pieces 3 and 4, valid as a whole; the loop below cuts it
    // short at every length from one byte to one byte missing.
    const Bytes good =
        pieceRecord(2, 300, 200, 1) + Bytes{0x67, 0x00, 0x64, 0x00, 0x64, 0x00, 0x02, 0x03, 0x04, 0x2E};
    std::vector<std::pair<std::string, Bytes>> cases = {
        {"a group of count 0", Bytes{0x67, 0, 10, 0, 10, 0, 0x00, 0x2E} + pieceRecord(2, 300, 200, 0)},
        {"a group of a negative count", Bytes{0x67, 0, 10, 0, 10, 0, 0xFF, 0x01, 0x2E}},
        {"a group naming a piece twice", Bytes{0x67, 0, 10, 0, 10, 0, 0x02, 0x03, 0x03, 0x2E}},
        {"a group naming a restored piece",
         pieceRecord(3, 1, 1, 0) + Bytes{0x67, 0, 10, 0, 10, 0, 2, 3, 4, 0x2E}},
        {"an id above 127", pieceRecord(0x80, 10, 10, 0)},
        {"an unknown id", pieceRecord(9, 10, 10, 0)},
        {"a piece twice", pieceRecord(2, 10, 10, 0) + pieceRecord(2, 50, 50, 0)},
        {"an unknown tag", Bytes{0x71, 0x2E} + pieceRecord(1, 10, 10, 0)},
        {"a wrong terminator", Bytes{0x70, 2, 0, 10, 0, 10, 0, 0x2F} + pieceRecord(1, 10, 10, 0)},
        {"garbage", Bytes{0xFF, 0x00, 0x67, 0x70, 0x63, 0x2E, 0x2E, 0x67}},
    };
    for (size_t length = 1; length < good.size(); ++length)
        cases.emplace_back("cut after " + std::to_string(length) + " bytes",
                           Bytes(good.begin(), good.begin() + static_cast<long>(length)));
    // No particular layout is expected from these bytes, just that the four pieces are there once
    // each. Reloading the result of save() checks that the restored board can itself be saved and
    // read back.
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        auto jigsaw = board(row(4));
        jigsaw->load(bytes);
        expectEachPieceOnce(*jigsaw);
        jigsaw->load(jigsaw->save());
        expectEachPieceOnce(*jigsaw);
        jigsaw->destroy();
    }
    auto jigsaw = board(row(4));
    jigsaw->load(good);
    expectEachPieceOnce(*jigsaw);
    EXPECT_EQ(jigsaw->pieces()[1]->x(), 300);
    EXPECT_EQ(jigsaw->pieces()[1]->orientation(), 1);
    EXPECT_EQ(jigsaw->piecesGrouped(), 2);
    // Piece 2, the group of 3 and 4, and the scattered piece 1 make three free items.
    EXPECT_EQ(jigsaw->freeItems().size(), 3u) << "restored first, the rest scattered after";
    EXPECT_EQ(jigsaw->freeItems()[0], jigsaw->pieces()[1]);
}

TEST_F(Jigsaw, ACollectedPuzzleOnlyAnnouncesItsCompletion) {
    auto jigsaw = board(row(2));
    jigsaw->load(pieceRecord(1, 300, 300, 0) + pieceRecord(2, 500, 300, 0));
    // The second argument marks the puzzle as collected. The bytes, here a cut-off record, are
    // then left aside, and the pieces of the earlier load stay where they are.
    jigsaw->load(Bytes{0x67, 0x01}, true);
    EXPECT_EQ(count(JigsawPuzzle::COMPLETE), 1);
    EXPECT_EQ(jigsaw->pieces()[0]->x(), 300) << "nothing else changes";
    EXPECT_EQ(jigsaw->freeItems().size(), 2u);
}

}  // namespace
