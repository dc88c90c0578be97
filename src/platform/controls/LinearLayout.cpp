/*
 * Places items in a row or column with one algorithm, reading sizes, paddings and alignments as
 * along or across the direction. layout() goes over the items twice: first to measure the run and
 * settle the box, then to position each item, since alignment needs the final box. Items that
 * exist only as counts take the typical size in both steps. getVisibleIndicesAtScrollPosition()
 * uses that same typical size to tell which indices are in view without touching any item.
 */
#include "platform/controls/LinearLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/AlignMath.h"

namespace platform::controls {

float LinearLayout::alongOffset(float room, float own) const {
    return _direction == Direction::Horizontal ? alignedOffset(_horizontalAlign, room, own)
                                               : alignedOffset(_verticalAlign, room, own);
}

float LinearLayout::acrossOffset(float room, float own) const {
    return _direction == Direction::Horizontal ? alignedOffset(_verticalAlign, room, own)
                                               : alignedOffset(_horizontalAlign, room, own);
}

bool LinearLayout::justifiesAcross() const {
    return _direction == Direction::Horizontal ? _verticalAlign == VerticalAlign::Justify
                                               : _horizontalAlign == HorizontalAlign::Justify;
}

LayoutBoundsResult LinearLayout::layout(const std::vector<display::DisplayObject*>& items,
                                        const ViewPortBounds* viewPortBounds, LayoutBoundsResult* result) {
    const ViewPortBounds bounds = viewPortBounds ? *viewPortBounds : ViewPortBounds{};
    const bool horizontal = _direction == Direction::Horizontal;
    const float padBefore = horizontal ? _paddings.left : _paddings.top;
    const float padAfter = horizontal ? _paddings.right : _paddings.bottom;
    const float padAcross = horizontal ? _paddings.top + _paddings.bottom : _paddings.left + _paddings.right;
    // With virtual layout off the counts add no room, yet null entries still take the typical size
    // through itemSize().
    const Size typical = useVirtualLayout() ? typicalSize() : Size{};
    const float typicalAlong = horizontal ? typical.width : typical.height;

    // Measure the run: every laid-out entry, plus the room of the virtualised counts.
    int count = 0;
    float along = 0;
    float across = 0;
    for (display::DisplayObject* item : items) {
        if (!isIncluded(item)) continue;
        // Must come before itemSize(), which reads the size as it stands. The second loop relies
        // on this validation too.
        validateItem(item);
        const Size size = itemSize(item);
        along += horizontal ? size.width : size.height;
        across = std::max(across, horizontal ? size.height : size.width);
        ++count;
    }
    const int virtualised =
        useVirtualLayout() ? beforeVirtualizedItemCount() + afterVirtualizedItemCount() : 0;
    // Counted items lengthen the run but not its thickness, which comes from the entries given.
    along += typicalAlong * static_cast<float>(virtualised);
    count += virtualised;
    // Gaps lie only between items: three items of 20, a gap of 5 and paddings of 10 give 10 + 60 +
    // 10 + 10 = 90. The maximum keeps an empty run from subtracting a gap.
    const float runLength = padBefore + along + _gap * static_cast<float>(std::max(count - 1, 0)) + padAfter;

    const float measuredWidth = horizontal ? runLength : across + padAcross;
    const float measuredHeight = horizontal ? across + padAcross : runLength;
    const float width = resolveExtent(bounds.explicitWidth, measuredWidth, bounds.minWidth, bounds.maxWidth);
    const float height =
        resolveExtent(bounds.explicitHeight, measuredHeight, bounds.minHeight, bounds.maxHeight);
    const float box = horizontal ? width : height;
    // Paddings across are taken off here, so a justified item fills the space between them.
    const float room = (horizontal ? height : width) - padAcross;
    const float acrossStart = horizontal ? _paddings.top : _paddings.left;

    float position = (horizontal ? bounds.x : bounds.y) + padBefore;
    // The run length includes both paddings, so it is compared with the whole box. A run that is
    // too long starts at its leading padding, which keeps its beginning reachable by scrolling.
    if (runLength < box) position += alongOffset(box, runLength);
    // Leaves the room of the items before the first one given: 4 of them at 20 with a gap of 5
    // move the start by 100.
    if (useVirtualLayout())
        position += (typicalAlong + _gap) * static_cast<float>(beforeVirtualizedItemCount());
    for (display::DisplayObject* item : items) {
        if (!isIncluded(item)) continue;
        const Size size = itemSize(item);
        if (item) {
            // Only real objects are stretched or moved; a null entry just advances the position
            // below.
            if (justifiesAcross()) {
                if (horizontal)
                    item->setHeight(room);
                else
                    item->setWidth(room);
            }
            // The size was read before stretching, so a justified item is aligned by its new
            // extent instead.
            const float own = justifiesAcross() ? room : (horizontal ? size.height : size.width);
            const float offset = (horizontal ? bounds.y : bounds.x) + acrossStart + acrossOffset(room, own);
            if (horizontal)
                item->setPosition(position, offset);
            else
                item->setPosition(offset, position);
        }
        // Uses the size along from before any stretching, which keeps the placed run equal to the
        // measured one.
        position += (horizontal ? size.width : size.height) + _gap;
    }

    LayoutBoundsResult out;
    out.contentX = bounds.x;
    out.contentY = bounds.y;
    // Content is never reported smaller than the box, so a short run does not shrink the
    // scrollable area.
    out.contentWidth = horizontal ? std::max(runLength, width) : std::max(measuredWidth, width);
    out.contentHeight = horizontal ? std::max(measuredHeight, height) : std::max(runLength, height);
    out.viewPortWidth = width;
    out.viewPortHeight = height;
    if (result) *result = out;
    return out;
}

std::vector<int> LinearLayout::getVisibleIndicesAtScrollPosition(float scrollX, float scrollY, float width,
                                                                 float height, int itemCount) {
    const bool horizontal = _direction == Direction::Horizontal;
    const Size typical = typicalSize();
    const float step = (horizontal ? typical.width : typical.height) + _gap;
    // The clamps below need at least one valid index.
    if (itemCount <= 0) return {};
    // No usable step, as with a typical size and gap of 0, would mean dividing by zero, so every
    // index is returned.
    if (step <= 0)
        return ILayout::getVisibleIndicesAtScrollPosition(scrollX, scrollY, width, height, itemCount);
    // Measured from the first item's edge; scrolling within the leading padding gives a negative
    // value, which the clamp turns into index 0.
    const float scroll = (horizontal ? scrollX : scrollY) - (horizontal ? _paddings.left : _paddings.top);
    const float extent = horizontal ? width : height;
    // With a step of 25, a scroll of 60 and an extent of 100, first is floor(2.4) = 2 and last is
    // ceil(6.4) - 1 = 6. With an extent of 90 the far edge is exactly 150, so last is 5.
    const int first = std::clamp(static_cast<int>(std::floor(scroll / step)), 0, itemCount - 1);
    // An item starting exactly at the far edge is not in view.
    const int last =
        std::clamp(static_cast<int>(std::ceil((scroll + extent) / step)) - 1, first, itemCount - 1);
    std::vector<int> visible;
    for (int i = first; i <= last; ++i) visible.push_back(i);
    return visible;
}

}  // namespace platform::controls
