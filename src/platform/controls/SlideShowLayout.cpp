/*
 * Gives each included item one page of a row or column and works out which pages a scroll position
 * shows. layout() first asks pageSize() for the page, then walks the items, advancing one page
 * along the direction and adding the offsets from placeAcrossX() and placeAcrossY(). The extent it
 * reports is the distance walked, so the room kept for virtualised items counts in it.
 * getVisibleIndicesAtScrollPosition() uses only the numbers it is given and the direction, not the
 * result of an earlier layout().
 */
#include "platform/controls/SlideShowLayout.h"

#include <algorithm>
#include <cmath>

namespace platform::controls {

namespace {

// Halves go up, as positions of whole pixels.
float roundHalfUp(float value) {
    // Unlike std::round, a negative half also goes up: 2.5 gives 3 and -2.5 gives -2.
    return std::floor(value + 0.5f);
}

}  // namespace

SlideShowLayout::Page SlideShowLayout::pageSize(const std::vector<display::DisplayObject*>& items,
                                                const ViewPortBounds& bounds) {
    const Size typical = useVirtualLayout() ? typicalSize() : Size{};
    float width = bounds.explicitWidth.value_or(typical.width);
    float height = bounds.explicitHeight.value_or(typical.height);
    const bool justified =
        _horizontalAlign == HorizontalAlign::Justify && _verticalAlign == VerticalAlign::Justify;
    // Items are validated before their sizes are read. Only a virtual layout that justifies both
    // axes in an explicit box skips this, as no item's own size is used there.
    if (!(useVirtualLayout() && justified && bounds.explicitWidth && bounds.explicitHeight))
        for (display::DisplayObject* item : items) validateItem(item);
    if (!useVirtualLayout() && (!bounds.explicitWidth || !bounds.explicitHeight)) {
        float widest = 0;
        float tallest = 0;
        for (display::DisplayObject* item : items) {
            // Null entries have no size to measure; layout() still gives them a page.
            if (!item) continue;
            widest = std::max(widest, item->width());
            tallest = std::max(tallest, item->height());
        }
        if (!bounds.explicitWidth) width = widest + _paddings.left + _paddings.right;
        if (!bounds.explicitHeight) height = tallest + _paddings.top + _paddings.bottom;
    }
    // Only a measured size is limited; an explicit one is taken as it is. std::clamp needs its low
    // bound not above the high one, hence the inner max: with a minimum of 200 and a maximum of
    // 100 the width is 200.
    if (!bounds.explicitWidth)
        width = std::clamp(width, bounds.minWidth, std::max(bounds.minWidth, bounds.maxWidth));
    if (!bounds.explicitHeight)
        height = std::clamp(height, bounds.minHeight, std::max(bounds.minHeight, bounds.maxHeight));
    return {width, height};
}

float SlideShowLayout::placeAcrossX(display::DisplayObject& item, float contentWidth) const {
    switch (_horizontalAlign) {
        case HorizontalAlign::Justify:
            // Placing has a side effect here: the item is resized, although the method itself is
            // const.
            item.setWidth(contentWidth);
            return _paddings.left;
        case HorizontalAlign::Left:
            return _paddings.left;
        case HorizontalAlign::Right:
            return contentWidth - item.width();
        case HorizontalAlign::Center:
            break;
    }
    // A content width of 100 and an item of 45 give 27.5, rounded to 28, so the item starts on a
    // whole pixel.
    return roundHalfUp((contentWidth - item.width()) / 2);
}

float SlideShowLayout::placeAcrossY(display::DisplayObject& item, float contentHeight) const {
    switch (_verticalAlign) {
        case VerticalAlign::Justify:
            item.setHeight(contentHeight);
            return _paddings.top;
        case VerticalAlign::Top:
            return _paddings.top;
        case VerticalAlign::Bottom:
            return contentHeight - item.height();
        case VerticalAlign::Middle:
            break;
    }
    return roundHalfUp((contentHeight - item.height()) / 2);
}

LayoutBoundsResult SlideShowLayout::layout(const std::vector<display::DisplayObject*>& items,
                                           const ViewPortBounds* viewPortBounds, LayoutBoundsResult* result) {
    // Null bounds stand for default ones.
    const ViewPortBounds bounds = viewPortBounds ? *viewPortBounds : ViewPortBounds{};
    const Page page = pageSize(items, bounds);
    const bool vertical = _direction == Direction::Vertical;
    const float step = vertical ? page.height : page.width;
    const float start = vertical ? bounds.y : bounds.x;
    float position = start;
    // Skips the pages of the items left out before the first one given, so that item keeps its
    // true place.
    if (useVirtualLayout()) position += static_cast<float>(beforeVirtualizedItemCount()) * step;
    const float contentWidth = page.width - _paddings.left - _paddings.right;
    const float contentHeight = page.height - _paddings.top - _paddings.bottom;
    for (display::DisplayObject* item : items) {
        // An excluded item takes no page, while a null entry is not placed but still moves the
        // position on. With pages 320 wide, starting at 0, an item, a null and an item stand on
        // the pages at 0, 320 and 640, and the content is 960 wide.
        if (item && !isIncluded(item)) continue;
        if (item) {
            item->setX((vertical ? 0 : position) + placeAcrossX(*item, contentWidth));
            item->setY((vertical ? position : 0) + placeAcrossY(*item, contentHeight));
        }
        position += step;
    }
    // Nothing has moved the position, so one page is added to keep an empty layout from having no
    // length.
    if (position == start) position += step;
    if (useVirtualLayout()) position += static_cast<float>(afterVirtualizedItemCount()) * step;

    LayoutBoundsResult out;
    out.contentWidth = vertical ? page.width : position - start;
    out.contentHeight = vertical ? position - start : page.height;
    out.viewPortWidth = page.width;
    out.viewPortHeight = page.height;
    // The result is both returned and, when the caller passes a place for it, copied there.
    if (result) *result = out;
    return out;
}

std::vector<int> SlideShowLayout::getVisibleIndicesAtScrollPosition(float scrollX, float scrollY, float width,
                                                                    float height, int itemCount) {
    if (itemCount <= 0) return {};
    const bool vertical = _direction == Direction::Vertical;
    // At least 1, so that an empty view port does not divide by zero.
    const float step = std::max(vertical ? height : width, 1.f);
    const float scroll = vertical ? scrollY : scrollX;
    const int first = std::clamp(static_cast<int>(std::floor(scroll / step)), 0, itemCount - 1);
    // The last page is the one under the view port's final point. With a step of 100, a scroll of
    // 100 gives pages 1 to 1, as 199 / 100 floors to 1, and a scroll of 150 gives 1 to 2. Clamping
    // to `first` keeps the range from being empty, even when scrolled beyond either end.
    const int last =
        std::clamp(static_cast<int>(std::floor((scroll + step - 1) / step)), first, itemCount - 1);
    std::vector<int> visible;
    for (int i = first; i <= last; ++i) visible.push_back(i);
    return visible;
}

}  // namespace platform::controls
