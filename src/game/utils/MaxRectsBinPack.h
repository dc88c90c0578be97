#pragma once

#include <optional>
#include <vector>

#include "platform/display/Geometry.h"

namespace game {

// Places rectangles in a bin of fixed size by the MaxRects method with the best-area-fit
// rule and no rotation: the free space is kept as maximal free rectangles, and each
// placement takes the free rectangle that leaves the least area over.
class MaxRectsBinPack {
public:
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Box&) const = default;
    };

    // Fails for a bin without area.
    MaxRectsBinPack(int width, int height);
    virtual ~MaxRectsBinPack() = default;

    int binWidth() const { return _width; }
    int binHeight() const { return _height; }
    const std::vector<Box>& freeRectangles() const { return _free; }

    // Takes the best place and returns it with exactly the asked size; nothing when no
    // free rectangle is large enough (or the size has no area).
    std::optional<platform::display::Rect> quickInsert(int width, int height);

protected:
    // The best place without taking it.
    std::optional<Box> findPosition(int width, int height) const;
    void placeRect(const Box& used);

private:
    void splitFreeRectangles(const Box& used);
    void pruneFreeList();

    int _width;
    int _height;
    std::vector<Box> _free;
};

}  // namespace game
