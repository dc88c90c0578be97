// The jigsaw board: a drop that walks the joins over 127 free pieces, a drag move of a
// group of 100 pieces, and saving and loading a board of 127 pieces.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/model/puzzles/JigsawPuzzle.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace {

namespace pd = platform::display;

// Builds a real JigsawPuzzle on a stage and drives it through the same press, move, release, load
// and save calls that a player's session would need. The grid gives each piece its neighbours, and
// a Board owns the puzzle for one benchmark. Piece positions are put in place by loading hand-made
// bytes, so a change to the saved format must be matched in those bytes.
constexpr int COLUMNS = 16;
constexpr float SIDE = 30;

// Pieces 1..count on a grid of 16 columns, each bordering its row and column.
std::vector<std::shared_ptr<game::PuzzlePiece>> grid(int count) {
    std::vector<std::shared_ptr<game::PuzzlePiece>> pieces;
    for (int id = 1; id <= count; ++id) {
        // Ids start at 1, hence the id - 1: piece 17 gets column 0, row 1 and, on a full board,
        // the neighbours 18, 1 and 33.
        const int column = (id - 1) % COLUMNS, row = (id - 1) / COLUMNS;
        std::vector<int> neighbors;
        if (column > 0) neighbors.push_back(id - 1);
        // The id < count test matters in a last row that is not full: with 127 pieces, piece 127
        // sits in column 14 and must not name a piece 128.
        if (column < COLUMNS - 1 && id < count) neighbors.push_back(id + 1);
        if (row > 0) neighbors.push_back(id - COLUMNS);
        if (id + COLUMNS <= count) neighbors.push_back(id + COLUMNS);
        pieces.push_back(
            std::make_shared<game::PuzzlePiece>(id, std::make_shared<pd::Quad>(SIDE, SIDE), neighbors,
                                                pd::Rect{SIDE * column, SIDE * row, SIDE, SIDE}));
    }
    return pieces;
}

struct Board {
    std::shared_ptr<pd::Stage> stage = std::make_shared<pd::Stage>(1334, 750);
    std::shared_ptr<game::JigsawPuzzle> jigsaw;

    explicit Board(int count) {
        jigsaw = std::make_shared<game::JigsawPuzzle>(grid(count), count, pd::Rect{0, 0, 1183, 530},
                                                      pd::Rect{0, 0, SIDE * COLUMNS, SIDE * 8}, nullptr,
                                                      nullptr, 1.0f);
        // A fixed seed makes the puzzle's own random generator start the same way in each run, so
        // timings can be compared.
        jigsaw->random().seed(3);
        jigsaw->setAutoPlace(false);
        stage->addChild(jigsaw);
    }
    ~Board() { jigsaw->destroy(); }
};

// Every piece free, each upright on a cell of its own, far from its neighbours.
std::vector<uint8_t> spread(int count) {
    std::vector<uint8_t> bytes;
    for (int id = 1; id <= count; ++id) {
        const int x = 20 + ((id * 37) % 29) * 39, y = 20 + ((id * 11) % 11) * 45;
        // One record of eight bytes per piece, with the id in a single byte and both coordinates
        // high byte first: for id 1, x is 332, stored as 0x01, 0x4C.
        bytes.insert(bytes.end(), {0x70, static_cast<uint8_t>(id), static_cast<uint8_t>(x >> 8),
                                   static_cast<uint8_t>(x & 0xFF), static_cast<uint8_t>(y >> 8),
                                   static_cast<uint8_t>(y & 0xFF), 0x00, 0x2E});
    }
    return bytes;
}

void BM_JigsawDropWalksTheJoinsOf127FreePieces(benchmark::State& state) {
    Board board(127);
    board.jigsaw->load(spread(127));
    const auto piece = board.jigsaw->pieces()[60];
    float step = 7;
    for (auto _ : state) {
        // One unit in from the piece's corner, so that the press lands on the piece. It is read
        // again each time because the last drop moved it.
        const pd::Point from{piece->x() + 1, piece->y() + 1};
        board.jigsaw->press(from, piece->viewObject().get());
        for (int i = 1; i <= 5; ++i) board.jigsaw->move(pd::Point{from.x + step * i, from.y});
        board.jigsaw->release(pd::Point{from.x + step * 5, from.y});
        // Drags go 35 to the right, then 35 to the left, so repeated iterations do not carry the
        // piece steadily across the board.
        step = -step;
    }
    // Had a drop joined pieces, later iterations would have timed a board with fewer free items,
    // so the result is rejected.
    if (board.jigsaw->freeItems().size() != 127) state.SkipWithError("the drop joined pieces");
}
BENCHMARK(BM_JigsawDropWalksTheJoinsOf127FreePieces)->Unit(benchmark::kMicrosecond);

void BM_JigsawDragMovesAGroupOf100Pieces(benchmark::State& state) {
    Board board(127);
    // The 100 must equal the number of ids that the loop below appends.
    std::vector<uint8_t> group{0x67, 0x00, 0x14, 0x00, 0x14, 0x00, 100};
    for (int id = 1; id <= 100; ++id) group.push_back(static_cast<uint8_t>(id));
    group.push_back(0x2E);
    board.jigsaw->load(group);
    const auto item = board.jigsaw->freeItems().front();
    // Pressed once, before the loop, and not released inside it, so that only moves are timed.
    board.jigsaw->press(pd::Point{item->x() + 1, item->y() + 1}, item->viewObject().get());
    float x = 30;
    for (auto _ : state) {
        board.jigsaw->move(pd::Point{x, 40});
        // Switching between 30 and 60 makes each move after the first shift the pointer by 30, so
        // none repeats the position before it.
        x = x == 30 ? 60 : 30;
    }
}
BENCHMARK(BM_JigsawDragMovesAGroupOf100Pieces)->Unit(benchmark::kMicrosecond);

void BM_JigsawSave127Pieces(benchmark::State& state) {
    Board board(127);
    board.jigsaw->load();
    for (auto _ : state) benchmark::DoNotOptimize(board.jigsaw->save());
}
BENCHMARK(BM_JigsawSave127Pieces)->Unit(benchmark::kMicrosecond);

void BM_JigsawLoad127Pieces(benchmark::State& state) {
    Board board(127);
    board.jigsaw->load();
    const std::vector<uint8_t> saved = board.jigsaw->save();
    // From the second iteration on, the bytes are loaded over a board that has already taken them.
    for (auto _ : state) board.jigsaw->load(saved);
}
BENCHMARK(BM_JigsawLoad127Pieces)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
