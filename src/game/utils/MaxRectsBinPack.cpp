/*
 * Keeps the empty area of a bin as a list of free rectangles that may overlap one another, and
 * hands out places from it. An insertion searches the list, cuts the chosen place out of every
 * free rectangle it touches, and then drops the rectangles that lie within others. The search
 * changes nothing, so a place it finds holds only until the next placement.
 */
#include "game/utils/MaxRectsBinPack.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace game {

namespace {
bool inside(const MaxRectsBinPack::Box& a, const MaxRectsBinPack::Box& b) {
    // Shared edges count as inside, so two equal boxes are each inside the other; pruneFreeList
    // has to break that tie.
    return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height;
}

platform::display::Rect toRect(const MaxRectsBinPack::Box& box) {
    return platform::display::Rect{static_cast<float>(box.x), static_cast<float>(box.y),
                                   static_cast<float>(box.width), static_cast<float>(box.height)};
}
}  // namespace

MaxRectsBinPack::MaxRectsBinPack(int width, int height) : _width(width), _height(height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("MaxRectsBinPack: bin of " + std::to_string(width) + "x" +
                                    std::to_string(height) + " has no area");
    _free.push_back(Box{0, 0, width, height});
}

std::optional<platform::display::Rect> MaxRectsBinPack::quickInsert(int width, int height) {
    const auto place = findPosition(width, height);
    if (!place) return std::nullopt;
    placeRect(*place);
    return toRect(*place);
}

std::optional<MaxRectsBinPack::Box> MaxRectsBinPack::findPosition(int width, int height) const {
    if (width <= 0 || height <= 0) return std::nullopt;
    std::optional<Box> best;
    long long bestLeftover = std::numeric_limits<long long>::max();
    // Widened before multiplying: 50000 x 50000 is 2.5 billion, which does not fit a 32-bit int.
    const long long area = static_cast<long long>(width) * height;
    for (const Box& free : _free) {
        if (free.width < width || free.height < height) continue;
        // Never negative, since both sides were checked above. For a 4x3 request, a free 5x4
        // leaves 8 and a free 4x4 leaves 4, so the 4x4 is taken.
        const long long leftover = static_cast<long long>(free.width) * free.height - area;
        if (leftover < bestLeftover) {  // the first of equals wins
            bestLeftover = leftover;
            best = Box{free.x, free.y, width, height};
        }
    }
    return best;
}

void MaxRectsBinPack::placeRect(const Box& used) {
    splitFreeRectangles(used);
    pruneFreeList();
}

void MaxRectsBinPack::splitFreeRectangles(const Box& used) {
    std::vector<Box> kept;
    std::vector<Box> added;
    for (const Box& f : _free) {
        // The comparisons are strict: a free rectangle that only shares an edge with the used one
        // loses no space and is kept whole.
        const bool overlaps = used.x < f.x + f.width && used.x + used.width > f.x &&
                              used.y < f.y + f.height && used.y + used.height > f.y;
        if (!overlaps) {
            kept.push_back(f);
            continue;
        }
        // Each strip spans the full side of f, so strips overlap at the corners. Taking 4x3 at the
        // origin of a 10x10 leaves 10x7 at (0, 3) and 6x10 at (4, 0). If the used box covers f
        // completely, no strip is added and f disappears.
        if (used.y > f.y) added.push_back(Box{f.x, f.y, f.width, used.y - f.y});  // above
        if (used.y + used.height < f.y + f.height)                                // below
            added.push_back(Box{f.x, used.y + used.height, f.width, f.y + f.height - (used.y + used.height)});
        if (used.x > f.x) added.push_back(Box{f.x, f.y, used.x - f.x, f.height});  // left
        if (used.x + used.width < f.x + f.width)                                   // right
            added.push_back(Box{used.x + used.width, f.y, f.x + f.width - (used.x + used.width), f.height});
    }
    kept.insert(kept.end(), added.begin(), added.end());
    _free = std::move(kept);
}

void MaxRectsBinPack::pruneFreeList() {
    // Marks instead of erasing, so indices stay valid during the scan. A marked rectangle can be
    // skipped as a container, because whatever contains it also contains everything inside it.
    std::vector<bool> gone(_free.size(), false);
    for (size_t i = 0; i < _free.size(); ++i) {
        if (gone[i]) continue;
        for (size_t j = 0; j < _free.size(); ++j) {
            if (i == j || gone[j]) continue;
            // Of two equal rectangles the later one goes.
            if (inside(_free[i], _free[j]) && !(_free[i] == _free[j] && i < j)) {
                gone[i] = true;
                break;
            }
        }
    }
    std::vector<Box> kept;
    for (size_t i = 0; i < _free.size(); ++i)
        if (!gone[i]) kept.push_back(_free[i]);
    _free = std::move(kept);
}

}  // namespace game
