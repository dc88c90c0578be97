// A saved jigsaw board (kept in the local store, so any bytes may come back): loading it
// never reads past the end, restores each piece at most once, and scatters the rest.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "FuzzInput.h"
#include "game/model/puzzles/JigsawPuzzle.h"
#include "game/model/puzzles/PuzzlePieceGroup.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace {

// A five by four grid of 40 x 40 pieces, ids 1 to 20, each bordering its row and column.
std::vector<std::shared_ptr<game::PuzzlePiece>> grid() {
    std::vector<std::shared_ptr<game::PuzzlePiece>> pieces;
    for (int id = 1; id <= 20; ++id) {
        const int column = (id - 1) % 5, row = (id - 1) / 5;
        std::vector<int> neighbors;
        if (column > 0) neighbors.push_back(id - 1);
        if (column < 4) neighbors.push_back(id + 1);
        if (row > 0) neighbors.push_back(id - 5);
        if (row < 3) neighbors.push_back(id + 5);
        const platform::display::Rect rect{40.0f * column, 40.0f * row, 40, 40};
        pieces.push_back(std::make_shared<game::PuzzlePiece>(
            id, std::make_shared<platform::display::Quad>(40, 40), neighbors, rect));
    }
    return pieces;
}

// Each piece once, free, grouped or placed.
bool eachPieceOnce(const game::JigsawPuzzle& board) {
    std::map<int, int> seen;
    for (const auto& item : board.freeItems()) {
        if (const auto group = std::dynamic_pointer_cast<game::PuzzlePieceGroup>(item))
            for (const auto& member : group->pieces()) ++seen[member->id()];
        else
            ++seen[item->id()];
    }
    for (const auto& placed : board.placedPieces()) ++seen[placed->id()];
    if (seen.size() != board.pieces().size()) return false;
    for (const auto& [id, times] : seen)
        if (times != 1) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto stage = std::make_shared<platform::display::Stage>(1334, 750);
    auto board =
        std::make_shared<game::JigsawPuzzle>(grid(), 20, platform::display::Rect{0, 0, 1183, 530},
                                             platform::display::Rect{0, 0, 200, 160}, nullptr, nullptr, 1.0f);
    board->random().seed(1);
    stage->addChild(board);
    board->load(fuzz::bytes(data, size));
    if (!eachPieceOnce(*board)) __builtin_trap();
    // What it saves reads back to the same board.
    const std::vector<uint8_t> saved = board->save();
    board->load(saved);
    if (!eachPieceOnce(*board) || board->save() != saved) __builtin_trap();
    board->destroy();
    return 0;
}
