/*
 * Rounds float rectangles to whole pixels and keeps each one already cut down by the box beneath
 * it, so the top box alone is the clip in force.
 */
#include "platform/render/ClipStack.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"

namespace platform::render {

namespace {

// The first pixel whose centre lies at or beyond `edge`.
int pixelEdge(float edge) {
    // A centre exactly on the edge counts as inside: 10.5 gives pixel 10, while 10.6 gives 11.
    return static_cast<int>(std::ceil(edge - 0.5f));
}

}  // namespace

void ClipStack::push(const Rect& rect) {
    int left = pixelEdge(rect.x);
    int top = pixelEdge(rect.y);
    int right = pixelEdge(rect.x + std::max(rect.width, 0.0f));
    int bottom = pixelEdge(rect.y + std::max(rect.height, 0.0f));
    if (!_boxes.empty()) {
        const PixelBox& outer = _boxes.back();
        left = std::max(left, outer.x);
        top = std::max(top, outer.y);
        right = std::min(right, outer.x + outer.width);
        bottom = std::min(bottom, outer.y + outer.height);
    }
    // Boxes that miss each other would give a negative size, which becomes 0.
    _boxes.push_back({left, top, std::max(right - left, 0), std::max(bottom - top, 0)});
}

void ClipStack::pop() {
    if (_boxes.empty()) throw core::Error("popClipRect without a matching pushClipRect");
    _boxes.pop_back();
}

}  // namespace platform::render
