/*
 * Places items one step apart along the scroll direction and reports the content and view port
 * sizes. A step is a whole page across, or a page divided by its rows when vertical. The index
 * lookup repeats the same vertical step, so the two must change together or the wrong items are
 * taken as visible.
 */
#include "game/view/utils/UICustomSlideShowLayout.h"

#include <algorithm>
#include <cmath>

namespace game {

using platform::controls::Direction;
using platform::controls::LayoutBoundsResult;
using platform::controls::ViewPortBounds;
using platform::display::DisplayObject;

LayoutBoundsResult UICustomSlideShowLayout::layout(const std::vector<DisplayObject*>& items,
                                                   const ViewPortBounds* viewPortBounds,
                                                   LayoutBoundsResult* result) {
    const ViewPortBounds bounds = viewPortBounds ? *viewPortBounds : ViewPortBounds{};
    const Page page = pageSize(items, bounds);
    const bool vertical = direction() == Direction::Vertical;
    const float pageStep = vertical ? page.height : page.width;
    // A vertical page holds several rows; virtualised items take a row each as well.
    const float step = vertical ? page.height / static_cast<float>(rowsPerPage()) : page.width;
    const float start = vertical ? bounds.y : bounds.x;
    float position = start;
    if (useVirtualLayout()) position += static_cast<float>(beforeVirtualizedItemCount()) * step;
    const float contentWidth = page.width - paddings().left - paddings().right;
    const float contentHeight = page.height - paddings().top - paddings().bottom;
    for (DisplayObject* item : items) {
        // An item left out of the layout takes no step, while a null entry still takes one, which
        // keeps the items after it in their places.
        if (item && !isIncluded(item)) continue;
        if (item) {
            if (!_manualSetPositionX)
                item->setX((vertical ? 0 : position) + placeAcrossX(*item, contentWidth));
            if (!_manualSetPositionY)
                item->setY((vertical ? position : 0) + placeAcrossY(*item, contentHeight));
        }
        position += step;
    }
    // With nothing stepped over, the content still measures one page.
    if (position == start) position += pageStep;
    if (useVirtualLayout()) position += static_cast<float>(afterVirtualizedItemCount()) * step;
    if (vertical && _itemsPerPageX > 1) {
        int count = static_cast<int>(items.size());
        if (useVirtualLayout()) count += beforeVirtualizedItemCount() + afterVirtualizedItemCount();
        // Rounds up, so a part-filled row counts: 7 items at 3 a row give (7 + 2) / 3 = 3 rows.
        // This height replaces the one stepped out above.
        const int rows = (count + _itemsPerPageX - 1) / _itemsPerPageX;
        position = static_cast<float>(rows) * step;
    }

    LayoutBoundsResult out;
    out.contentX = 0;
    out.contentY = 0;
    out.contentWidth = vertical ? page.width : position;
    out.contentHeight = vertical ? position : page.height;
    out.viewPortWidth = page.width;
    out.viewPortHeight = page.height;
    if (result) *result = out;
    return out;
}

std::vector<int> UICustomSlideShowLayout::getVisibleIndicesAtScrollPosition(float scrollX, float scrollY,
                                                                            float width, float height,
                                                                            int itemCount) {
    if (direction() != Direction::Vertical || rowsPerPage() == 1)
        return SlideShowLayout::getVisibleIndicesAtScrollPosition(scrollX, scrollY, width, height, itemCount);
    if (itemCount <= 0) return {};
    // At least 1, so a zero height cannot divide by zero below.
    const float step = std::max(height / static_cast<float>(rowsPerPage()), 1.f);
    const int first = std::clamp(static_cast<int>(std::floor(scrollY / step)), 0, itemCount - 1);
    // A row that only touches the lower edge is left out. With height 600 and 3 rows the step is
    // 200: scrollY 200 gives rows 1 to 3, scrollY 250 gives 1 to 4.
    const int last =
        std::clamp(static_cast<int>(std::ceil((scrollY + height) / step)) - 1, first, itemCount - 1);
    std::vector<int> visible;
    visible.reserve(static_cast<size_t>(last - first) + 1);
    for (int i = first; i <= last; ++i) visible.push_back(i);
    return visible;
}

}  // namespace game
