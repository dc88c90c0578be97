#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/application/PuzzleScriptVerb.h"
#include "game/model/puzzles/JigsawPuzzle.h"
#include "game/model/puzzles/PuzzlePiece.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Clock.h"
#include "platform/display/NativeStage.h"
#include "platform/display/Quad.h"
#include "platform/display/ScriptPlayer.h"
#include "platform/display/Stage.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/PlayScript.h"
#include "support/SavedBoard.h"
#include "support/TempDir.h"

using namespace game;
namespace pd = platform::display;
using testsupport::Bytes;
using testsupport::pieceRecord;
using testsupport::operator+;

namespace {

constexpr int COLUMNS = 3;
constexpr int ROWS = 2;
constexpr float SIDE_X = 120;
constexpr float SIDE_Y = 100;
// As in the game, the picture's place is the view's top-left corner.
const pd::Rect BORDER{0, 0, SIDE_X* COLUMNS, SIDE_Y* ROWS};

// A 3 x 2 picture cut into square pieces 1..6, row by row, each bordering the pieces
// beside and below it.
std::vector<JigsawPuzzle::PiecePtr> grid() {
    std::vector<JigsawPuzzle::PiecePtr> pieces;
    for (int id = 1; id <= COLUMNS * ROWS; ++id) {
        const int column = (id - 1) % COLUMNS, row = (id - 1) / COLUMNS;
        std::vector<int> neighbors;
        if (column > 0) neighbors.push_back(id - 1);
        if (column < COLUMNS - 1) neighbors.push_back(id + 1);
        if (row > 0) neighbors.push_back(id - COLUMNS);
        if (row < ROWS - 1) neighbors.push_back(id + COLUMNS);
        auto piece = std::make_shared<PuzzlePiece>(id, std::make_shared<pd::Quad>(SIDE_X, SIDE_Y), neighbors,
                                                   pd::Rect{column * SIDE_X, row * SIDE_Y, SIDE_X, SIDE_Y});
        piece->setName("piece_" + std::to_string(id));
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// A headless run with a jigsaw board on the stage, its tweens on the frame's clock, as the
// game's puzzle window holds one: the board groups pieces and places only the whole picture.
// A join bounces the group it makes, which moves it for a few frames.
struct PlacePiece : ::testing::Test {
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    platform::runtime::EventLoop loop{clock};
    pd::NativeStage stage{1334, 750, false};
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    pd::ScriptPlayer player{loop, stage, nullptr};
    // The board's view: room for the pieces around the picture's place.
    pd::Rect view{0, 0, 1183, 700};
    std::shared_ptr<JigsawPuzzle> board;
    int completions = 0;

    void SetUp() override {
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir.path(), clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        pd::DisplayList& list = stage.startDisplayList(1334, 750);
        // As in the game: a frame takes the touches, then the tweens.
        TweenAnimationUtils::useJuggler(&list.juggler());
        loop.setFrameCallback([this](double ms) { stage.advanceTime(ms / 1000); });
        board = std::make_shared<JigsawPuzzle>(grid(), COLUMNS * ROWS, view, BORDER, nullptr, nullptr, 1.0f);
        board->setAutoPlace(false);
        board->setAutoGroup(true);
        board->addEventListener(JigsawPuzzle::COMPLETE, [this](pd::Event&) { ++completions; });
        list.stage().addChild(board);
        addPuzzleScriptVerb(player);
    }
    void TearDown() override {
        board->destroy();
        TweenAnimationUtils::useJuggler(nullptr);
        platform::runtime::LocalStoreRegistry::install(nullptr);
    }

    void play(const std::string& text) { testsupport::playScript(player, loop, clock, text, 6000); }
};

}  // namespace

// Pieces turned every way; three lying over the picture's place: one under another piece,
// one wholly under where the picture grows, one a few units off its place (a drag that
// short would be a tap). Those are put aside first; then each is turned upright and
// dragged home, joins the pieces already there, and the last completes the picture.
TEST_F(PlacePiece, AssemblesThePictureWhateverTheScatter) {
    board->load(pieceRecord(1, 700, 20, 1) + pieceRecord(2, 900, 40, 2) + pieceRecord(3, 60, 520, 3) +
                pieceRecord(4, 10, 10, 0) + pieceRecord(5, 40, 30, 1) +
                pieceRecord(6, static_cast<int>(2 * SIDE_X) + 2, static_cast<int>(SIDE_Y) + 1, 0));
    play("assemble **/piece_3\n");
    ASSERT_FALSE(player.failure()) << *player.failure();
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(board->piecesPlaced(), COLUMNS * ROWS);
    EXPECT_TRUE(board->freeItems().empty());
    for (const auto& piece : board->pieces()) {
        EXPECT_EQ(piece->orientation(), 0) << piece->name();
        EXPECT_FLOAT_EQ(piece->x(), BORDER.x + piece->originalRect().x) << piece->name();
        EXPECT_FLOAT_EQ(piece->y(), BORDER.y + piece->originalRect().y) << piece->name();
    }
}

TEST_F(PlacePiece, FailsWithTheReason) {
    const auto stray = std::make_shared<pd::Quad>(20, 20);
    stray->setName("piece_9");
    stage.displayList()->stage().addChild(stray);
    struct Case {
        const char* script;
        const char* reason;
    };
    for (const Case& c : {
             Case{"assemble **/piece_1 50", "'50' is too short for a drag: 100 ms at least"},
             Case{"assemble **/piece_8", "no piece **/piece_8 on a jigsaw board"},
             Case{"assemble **/piece_9", "no piece **/piece_9 on a jigsaw board"},
         }) {
        // A failing script quits its loop: each case has its own.
        platform::runtime::EventLoop own{clock};
        pd::ScriptPlayer one{own, stage, nullptr};
        addPuzzleScriptVerb(one);
        testsupport::playScript(one, own, clock, c.script, 1200);
        ASSERT_TRUE(one.failure()) << c.script;
        EXPECT_NE(one.failure()->find(c.reason), std::string::npos) << *one.failure();
    }
}

// A view with room for one turned piece's width beside the picture and one row below it.
struct PlacePieceInANarrowView : PlacePiece {
    PlacePieceInANarrowView() { view = pd::Rect{0, 0, BORDER.width + SIDE_Y, BORDER.height + SIDE_X}; }
};

// Piece 2, turned, lies beside the picture, its bounds meeting the picture's right edge; the
// turn's rounding leaves that edge at 359.99997, a hair over the picture, wherever the piece
// lies. It counts as beside the picture, so it is not put aside again and again along the
// strips beside and below it; the row below is brought home and the picture comes together.
TEST_F(PlacePieceInANarrowView, AnItemTurnedEdgeToEdgeWithThePictureLiesBesideIt) {
    board->load(pieceRecord(2, 350, 20, 3) + pieceRecord(1, 350, 210, 1) + pieceRecord(3, 240, 0, 0) +
                pieceRecord(4, 0, 210, 0) + pieceRecord(5, 120, 210, 0) + pieceRecord(6, 240, 210, 0));
    play("assemble **/piece_2\n");
    ASSERT_FALSE(player.failure()) << *player.failure();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(board->piecesPlaced(), COLUMNS * ROWS);
}
