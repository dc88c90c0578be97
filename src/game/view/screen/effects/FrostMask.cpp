/*
 * Keeps the frost as pixels, where wipe erases and regrow paints back. A wipe only sets a flag;
 * the next regrow call takes four fresh copies, then shrinks and draws them step by step. A new
 * wipe during regrowth therefore restarts it from the picture as it stands.
 */
#include "game/view/screen/effects/FrostMask.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace pd = platform::display;

namespace {

constexpr uint32_t FROST = 0xFFFFFFFF;
constexpr uint32_t BRUSH = 0xFF000000;

// Cuts the fraction but keeps at least one pixel: 133.3 gives 133 and 0.4 gives 1.
int wholePixels(float side) {
    return std::max(1, static_cast<int>(side));
}

}  // namespace

FrostMask::FrostMask(float width, float height, float coveredWidth, float coveredHeight)
    : _picture(wholePixels(width), wholePixels(height), FROST),
      _coveredWidth(coveredWidth),
      _coveredHeight(coveredHeight) {}

bool FrostMask::frostAt(pd::Point point) const {
    // Tested before the cast, which would turn -0.5 into pixel 0; written negated so that NaN is
    // refused too.
    if (!(point.x >= 0) || !(point.y >= 0)) return false;
    return _picture.alphaAt(static_cast<int>(point.x), static_cast<int>(point.y)) > 0;
}

void FrostMask::wipe(pd::Point from, pd::Point to, float thickness) {
    _picture.drawLine(from.x, from.y, to.x, to.y, thickness, BRUSH, pd::BitmapBlend::Erase);
    _changed = true;
}

FrostMask::Step FrostMask::regrow() {
    if (_changed) {
        _snapshots.clear();
        const auto width = static_cast<float>(_picture.width());
        const auto height = static_cast<float>(_picture.height());
        for (int i = 0; i < 4; ++i) _snapshots.push_back(Snapshot{_picture, 0, 0, width, height});
        _changed = false;
    }
    if (_snapshots.empty()) return Step::Idle;
    // With a mask and covered size of 400 x 300 the limits are 100 and 75: after 226 steps the
    // height is 74, and the next call finishes.
    if (_snapshots.front().width < _coveredWidth / 4 || _snapshots.front().height < _coveredHeight / 4) {
        _snapshots.clear();
        return Step::Finished;
    }
    // Each copy keeps one corner: bottom right, top right, bottom left, top left.
    constexpr float MOVES[4][2] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
    for (size_t i = 0; i < _snapshots.size(); ++i) {
        Snapshot& snapshot = _snapshots[i];
        snapshot.width -= 1;
        snapshot.height -= 1;
        // Moving by the pixel that was lost holds the right or bottom edge in place; a move of 0
        // holds the left or top one.
        snapshot.x += MOVES[i][0];
        snapshot.y += MOVES[i][1];
    }
    for (const Snapshot& snapshot : _snapshots) {
        // Stretches the copy to its shrunken size: 399 of 400 pixels is a scale of 0.9975.
        const pd::Matrix place{
            snapshot.width / static_cast<float>(snapshot.picture.width()),   0,          0,
            snapshot.height / static_cast<float>(snapshot.picture.height()), snapshot.x, snapshot.y};
        _picture.draw(snapshot.picture, place, 1, false);
    }
    return Step::Grown;
}

}  // namespace game
