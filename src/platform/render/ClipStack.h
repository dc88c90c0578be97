#pragma once

#include <vector>

#include "platform/render/Painter.h"

namespace platform::render {

// A rectangle of whole target pixels, top-left origin.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

// The scissor clips of one draw target. Each pushed rectangle is cut down to the
// one below it, so nested clips intersect; a clip that misses the one below is
// empty and lets nothing through.
class ClipStack {
public:
    // Edges are rounded as the rasteriser covers pixels: a pixel is inside when its
    // centre is, so the clip matches a quad drawn with the same edges.
    void push(const Rect& rect);
    // Throws core::Error when there is no clip to pop.
    void pop();
    void clear() { _boxes.clear(); }

    bool empty() const { return _boxes.empty(); }
    // The clip in force; only valid while !empty().
    const PixelBox& current() const { return _boxes.back(); }

private:
    std::vector<PixelBox> _boxes;
};

}  // namespace platform::render
