/*
 * Places items by their distances to the edges or centre of a box. Anchors are kept beside weak
 * references to the items, so they do not keep an item alive. Layout runs in two passes: the first
 * measures how much room the items need, from which the box's size is resolved, and the second
 * places the anchored items in that box.
 */
#include "platform/controls/AnchorLayout.h"

#include <algorithm>

namespace platform::controls {

void AnchorLayout::setAnchors(const std::shared_ptr<display::DisplayObject>& item, AnchorLayoutData data) {
    // Clearing first keeps one entry per item, and also sweeps out entries whose item is gone.
    clearAnchors(item.get());
    _anchors.emplace_back(item, data);
}

void AnchorLayout::clearAnchors(const display::DisplayObject* item) {
    std::erase_if(_anchors, [item](const auto& entry) {
        const auto held = entry.first.lock();
        return !held || held.get() == item;
    });
}

const AnchorLayoutData* AnchorLayout::anchorsOf(const display::DisplayObject* item) const {
    // The result points into the list, so it holds only until anchors are next set or cleared.
    for (const auto& [held, data] : _anchors)
        if (held.lock().get() == item) return &data;
    return nullptr;
}

namespace {

// The start and, when both edges are set, the length of an item along one axis.
void place(float box, float own, const std::optional<float>& before, const std::optional<float>& after,
           const std::optional<float>& centre, std::optional<float>& start, std::optional<float>& length) {
    // Two opposite edges win over the centre and stretch the item: in a box of 200, edges 10 and
    // 20 give start 10 and length 170. Edges that leave no room give length 0.
    if (before && after) {
        start = *before;
        length = std::max(0.f, box - *before - *after);
    } else if (before) {
        start = *before;
    } else if (after) {
        // In a box of 200, an item of 50 kept 20 from the far edge starts at 130.
        start = box - *after - own;
    } else if (centre) {
        // The centre is a shift from the middle: 50 in 200 with a shift of 5 starts at 80.
        start = (box - own) / 2 + *centre;
    }
}

}  // namespace

LayoutBoundsResult AnchorLayout::layout(const std::vector<display::DisplayObject*>& items,
                                        const ViewPortBounds* viewPortBounds, LayoutBoundsResult* result) {
    const ViewPortBounds bounds = viewPortBounds ? *viewPortBounds : ViewPortBounds{};
    // Unanchored items (and the near edges of anchored ones) give the measured size.
    float measuredWidth = 0;
    float measuredHeight = 0;
    for (display::DisplayObject* item : items) {
        if (!item || !isIncluded(item)) continue;
        validateItem(item);
        const AnchorLayoutData* anchors = anchorsOf(item);
        const float right =
            anchors && anchors->left ? *anchors->left + item->width() : item->x() + item->width();
        const float bottom =
            anchors && anchors->top ? *anchors->top + item->height() : item->y() + item->height();
        // The far distance counts as needed room: a width of 50 with left 10 and right 20 measures
        // 80.
        measuredWidth = std::max(measuredWidth, right + (anchors && anchors->right ? *anchors->right : 0));
        measuredHeight =
            std::max(measuredHeight, bottom + (anchors && anchors->bottom ? *anchors->bottom : 0));
    }
    const float width = resolveExtent(bounds.explicitWidth, measuredWidth, bounds.minWidth, bounds.maxWidth);
    const float height =
        resolveExtent(bounds.explicitHeight, measuredHeight, bounds.minHeight, bounds.maxHeight);
    for (display::DisplayObject* item : items) {
        if (!item || !isIncluded(item)) continue;
        const AnchorLayoutData* anchors = anchorsOf(item);
        // Items without anchors keep their place and size; they only counted in the measuring.
        if (!anchors) continue;
        std::optional<float> x, w, y, h;
        place(width, item->width(), anchors->left, anchors->right, anchors->horizontalCenter, x, w);
        place(height, item->height(), anchors->top, anchors->bottom, anchors->verticalCenter, y, h);
        if (w) item->setWidth(*w);
        if (h) item->setHeight(*h);
        if (x) item->setX(bounds.x + *x);
        if (y) item->setY(bounds.y + *y);
    }
    LayoutBoundsResult out;
    out.contentX = bounds.x;
    out.contentY = bounds.y;
    // Content is reported at least as large as measured, so it can exceed a view port that was
    // fixed smaller.
    out.contentWidth = std::max(width, measuredWidth);
    out.contentHeight = std::max(height, measuredHeight);
    out.viewPortWidth = width;
    out.viewPortHeight = height;
    if (result) *result = out;
    return out;
}

}  // namespace platform::controls
