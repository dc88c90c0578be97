/*
 * Packs items of different heights into columns of equal width. A first pass drops null and
 * excluded items and finds the widest one, which together with the room decides the column count.
 * A second pass places the items in order while keeping a running height for each column.
 */
#include "platform/controls/WaterfallLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/AlignMath.h"

namespace platform::controls {

LayoutBoundsResult WaterfallLayout::layout(const std::vector<display::DisplayObject*>& items,
                                           const ViewPortBounds* viewPortBounds, LayoutBoundsResult* result) {
    const ViewPortBounds bounds = viewPortBounds ? *viewPortBounds : ViewPortBounds{};
    std::vector<display::DisplayObject*> placed;
    float columnWidth = 0;
    for (display::DisplayObject* item : items) {
        if (!item || !isIncluded(item)) continue;
        validateItem(item);
        columnWidth = std::max(columnWidth, item->width());
        placed.push_back(item);
    }
    const float padX = _paddings.left + _paddings.right;
    int columns = _requestedColumns;
    if (columns == 0) {
        // A room of 0 stands for no width limit; each item then gets its own column.
        const float room = bounds.explicitWidth
                               ? *bounds.explicitWidth - padX
                               : (std::isfinite(bounds.maxWidth) ? bounds.maxWidth - padX : 0);
        // Room 320, columns of 100 and gap 10 give 330 / 110 = 3 columns.
        columns = room > 0 && columnWidth + _horizontalGap > 0
                      ? std::max(1, static_cast<int>(
                                        std::floor((room + _horizontalGap) / (columnWidth + _horizontalGap))))
                      : std::max<int>(1, static_cast<int>(placed.size()));
    }
    const float blockWidth =
        static_cast<float>(columns) * columnWidth + static_cast<float>(columns - 1) * _horizontalGap;
    const float width =
        resolveExtent(bounds.explicitWidth, padX + blockWidth, bounds.minWidth, bounds.maxWidth);
    const float offsetX = std::max(0.f, alignedOffset(_horizontalAlign, width - padX, blockWidth));

    std::vector<float> heights(static_cast<size_t>(columns), 0);
    for (display::DisplayObject* item : placed) {
        // min_element returns the first of equal minima, which sends ties to the leftmost column.
        const auto shortest =
            static_cast<size_t>(std::min_element(heights.begin(), heights.end()) - heights.begin());
        const float x = bounds.x + _paddings.left + offsetX +
                        static_cast<float>(shortest) * (columnWidth + _horizontalGap) +
                        alignedOffset(HorizontalAlign::Center, columnWidth, item->width());
        item->setPosition(x, bounds.y + _paddings.top + heights[shortest]);
        // The height includes the gap below the item, so it is directly the next item's top.
        heights[shortest] += item->height() + _verticalGap;
    }
    float tallest = 0;
    // Takes the trailing gap off again: items of 40 and 60 with gap 10 add up to 120 and measure
    // 110. An empty column stays at 0 instead of going negative.
    for (float h : heights) tallest = std::max(tallest, h > 0 ? h - _verticalGap : 0);
    const float measuredHeight = _paddings.top + tallest + _paddings.bottom;
    const float height =
        resolveExtent(bounds.explicitHeight, measuredHeight, bounds.minHeight, bounds.maxHeight);

    LayoutBoundsResult out;
    out.contentX = bounds.x;
    out.contentY = bounds.y;
    // A block wider than the viewport keeps its full width here, so the content size covers its
    // overflow.
    out.contentWidth = std::max(width, padX + blockWidth);
    out.contentHeight = std::max(height, measuredHeight);
    out.viewPortWidth = width;
    out.viewPortHeight = height;
    if (result) *result = out;
    return out;
}

}  // namespace platform::controls
