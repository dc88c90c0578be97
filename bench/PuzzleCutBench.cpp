// The puzzle pack's piece cutting: a 1183 x 530 picture cut into 48 pieces (8 x 6) through
// their masks with the edge glow, and one touch test on a cut piece.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/model/puzzles/PieceCut.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Texture.h"

namespace {

namespace pd = platform::display;

// Cuts a generated picture through a generated mask, so the benchmarks need no files, then times
// the cutting of the whole grid and a touch test on one piece. Both runs prepare the picture and
// the mask before their loops. Cell sizes come from integer division: 1183 / 8 gives 147 and 530 /
// 6 gives 88, so the grid covers 1176 x 528 and leaves 7 columns and 2 rows of the picture uncut.
constexpr int WIDTH = 1183, HEIGHT = 530, COLUMNS = 8, ROWS = 6;

pd::BitmapData picture() {
    pd::BitmapData bitmap(WIDTH, HEIGHT);
    // Every pixel is opaque, with the low bytes of x and y as its colour: (300, 10) gives
    // 0xFF2C0A40, as 300 & 0xFF is 44.
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            bitmap.setPixel32(x, y, 0xFF000000u | uint32_t(x & 0xFF) << 16 | uint32_t(y & 0xFF) << 8 | 0x40);
    return bitmap;
}

// A cell with a round knob on its right: opaque inside, clear outside.
std::shared_ptr<pd::Texture> mask(int width, int height) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 255);
    const int knob = width / 6;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Measured from the knob's centre. For a 147 x 88 cell the radius is 24 and the centre
            // (123, 44), so the last column, with dx = 23, is opaque only for rows 38 to 50.
            const int dx = x - (width - knob), dy = y - height / 2;
            const bool inside = x < width - knob || dx * dx + dy * dy <= knob * knob;
            rgba[(static_cast<size_t>(y) * width + x) * 4 + 3] = inside ? 255 : 0;
        }
    return pd::Texture::fromPixels(width, height, rgba);
}

void BM_PuzzleCut48PiecesOf1183x530(benchmark::State& state) {
    const pd::BitmapData whole = picture();
    const int cellWidth = WIDTH / COLUMNS, cellHeight = HEIGHT / ROWS;
    const auto shape = mask(cellWidth, cellHeight);
    for (auto _ : state) {
        for (int row = 0; row < ROWS; ++row)
            for (int column = 0; column < COLUMNS; ++column) {
                // One timed pass is all 48 cuts, with the same mask used for each cell.
                auto piece = game::PieceCut::cut(
                    whole, *shape,
                    pd::Rect{static_cast<float>(column * cellWidth), static_cast<float>(row * cellHeight),
                             static_cast<float>(cellWidth), static_cast<float>(cellHeight)});
                benchmark::DoNotOptimize(piece);
            }
    }
}
BENCHMARK(BM_PuzzleCut48PiecesOf1183x530)->Unit(benchmark::kMillisecond);

void BM_PuzzlePieceHitTest(benchmark::State& state) {
    const pd::BitmapData whole = picture();
    const auto shape = mask(WIDTH / COLUMNS, HEIGHT / ROWS);
    const auto piece = game::PieceCut::cut(whole, *shape, pd::Rect{0, 0, WIDTH / COLUMNS, HEIGHT / ROWS});
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(piece.hitArea->hitTest(x, 40.5f));
        // Walks x through 21 points, 0 to 145 in steps of 7.25, then starts over, so the test is
        // not timed at one point alone.
        x = x > 140 ? 0 : x + 7.25f;
    }
}
BENCHMARK(BM_PuzzlePieceHitTest);

}  // namespace

BENCHMARK_MAIN();
