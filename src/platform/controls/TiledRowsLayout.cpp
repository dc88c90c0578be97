/*
 * Arranges items in tiles of one size, in rows or horizontal pages, and works out which indices a
 * scroll position shows. Both jobs take their columns, rows per page and viewport size from the
 * same grid calculation. Laying out runs in two passes, because the tile size depends on the
 * largest item and must be known before anything is placed. With virtual layout, items outside the
 * given list are represented by counts and a typical size.
 */
#include "platform/controls/TiledRowsLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/AlignMath.h"

namespace platform::controls {

namespace {

// How many tiles fit: n tiles need n * tile + (n - 1) * gap, so n is at most (room + gap) / (tile
// + gap). Room 100, tile 30 and gap 5 give 105 / 35 = 3. The result is at least 1, since callers
// divide by it.
int fitting(float room, float tile, float gap) {
    if (tile + gap <= 0) return 1;
    return std::max(1, static_cast<int>(std::floor((room + gap) / (tile + gap))));
}

// The last tile has no gap after it: 3 tiles of 30 with gap 5 span 100. The check for no tiles
// keeps the result from being minus one gap.
float span(int count, float tile, float gap) {
    return count <= 0 ? 0 : static_cast<float>(count) * tile + static_cast<float>(count - 1) * gap;
}

}  // namespace

TiledRowsLayout::Grid TiledRowsLayout::gridFor(float tileWidth, float tileHeight, int count,
                                               const ViewPortBounds& bounds) const {
    Grid grid;
    grid.tileWidth = tileWidth;
    grid.tileHeight = tileHeight;
    if (_squareTiles) grid.tileWidth = grid.tileHeight = std::max(tileWidth, tileHeight);
    const float padX = _paddings.left + _paddings.right;
    const float padY = _paddings.top + _paddings.bottom;
    // A single row is paged only when the width is explicit; otherwise paging is ignored and all
    // its items go side by side.
    const bool pagedRow = _singleRow && _paging == Paging::Horizontal && bounds.explicitWidth;
    // An explicit width yields as many columns as fit, even more than there are items. A maximum
    // width yields no more columns than items, so the grid can stay narrower than the limit.
    if (_singleRow && !pagedRow)
        grid.columns = std::max(count, 1);
    else if (bounds.explicitWidth)
        grid.columns = fitting(*bounds.explicitWidth - padX, grid.tileWidth, _horizontalGap);
    else if (std::isfinite(bounds.maxWidth))
        grid.columns =
            std::min(std::max(count, 1), fitting(bounds.maxWidth - padX, grid.tileWidth, _horizontalGap));
    else
        grid.columns = std::max(count, 1);
    if (pagedRow)
        grid.rowsPerPage = 1;
    else if (!_singleRow && _paging == Paging::Horizontal && bounds.explicitHeight)
        grid.rowsPerPage = fitting(*bounds.explicitHeight - padY, grid.tileHeight, _verticalGap);
    // Rounded up: 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (count + grid.columns - 1) / grid.columns;
    grid.width =
        resolveExtent(bounds.explicitWidth, padX + span(grid.columns, grid.tileWidth, _horizontalGap),
                      bounds.minWidth, bounds.maxWidth);
    grid.height = resolveExtent(bounds.explicitHeight, padY + span(rows, grid.tileHeight, _verticalGap),
                                bounds.minHeight, bounds.maxHeight);
    return grid;
}

LayoutBoundsResult TiledRowsLayout::layout(const std::vector<display::DisplayObject*>& items,
                                           const ViewPortBounds* viewPortBounds, LayoutBoundsResult* result) {
    const ViewPortBounds bounds = viewPortBounds ? *viewPortBounds : ViewPortBounds{};
    // Items before and after the given list still count towards rows, pages and content size.
    const int before = useVirtualLayout() ? beforeVirtualizedItemCount() : 0;
    const int after = useVirtualLayout() ? afterVirtualizedItemCount() : 0;
    const bool anyNull = std::find(items.begin(), items.end(), nullptr) != items.end();
    const Size typical = useVirtualLayout() || anyNull ? typicalSize() : Size{};

    float tileWidth = before + after > 0 ? typical.width : 0;
    float tileHeight = before + after > 0 ? typical.height : 0;
    int count = before + after;
    for (display::DisplayObject* item : items) {
        if (!isIncluded(item)) continue;
        // Done before the item's width and height are read below.
        validateItem(item);
        const Size size = item ? Size{item->width(), item->height()} : typical;
        tileWidth = std::max(tileWidth, size.width);
        tileHeight = std::max(tileHeight, size.height);
        ++count;
    }
    const Grid grid = gridFor(tileWidth, tileHeight, count, bounds);
    const int rows = (count + grid.columns - 1) / grid.columns;
    // 0 means unpaged here too, and guards the divisions by it below.
    const int perPage = grid.rowsPerPage > 0 ? grid.rowsPerPage * grid.columns : 0;
    const int pages = perPage > 0 ? std::max(1, (count + perPage - 1) / perPage) : 1;
    const float roomX = grid.width - _paddings.left - _paddings.right;
    const float roomY = grid.height - _paddings.top - _paddings.bottom;
    // Only columns in use are aligned: 2 items in a grid of 5 columns are centred as a pair.
    const float blockWidth = span(std::min(grid.columns, std::max(count, 1)), grid.tileWidth, _horizontalGap);
    const float blockHeight =
        span(perPage > 0 ? std::min(grid.rowsPerPage, rows) : rows, grid.tileHeight, _verticalGap);
    // A block larger than its room starts at the padding instead of moving to a negative offset.
    const float offsetX = std::max(0.f, alignedOffset(_horizontalAlign, roomX, blockWidth));
    const float offsetY = std::max(0.f, alignedOffset(_verticalAlign, roomY, blockHeight));

    // Starts after the items that precede the list, so each item gets its place in the whole
    // sequence; excluded items use no slot.
    int slot = before;
    for (display::DisplayObject* item : items) {
        if (!isIncluded(item)) continue;
        // With 3 columns and 2 rows a page, slot 10 is page 1, place 4 in it, so column 1 and row
        // 1.
        const int page = perPage > 0 ? slot / perPage : 0;
        const int inPage = perPage > 0 ? slot % perPage : slot;
        const int column = inPage % grid.columns;
        const int row = inPage / grid.columns;
        ++slot;
        // The slot is already counted, so a null item leaves its tile empty.
        if (!item) continue;
        // Justified items are resized first, because the alignment below reads their size.
        if (_tileHorizontalAlign == HorizontalAlign::Justify) item->setWidth(grid.tileWidth);
        if (_tileVerticalAlign == VerticalAlign::Justify) item->setHeight(grid.tileHeight);
        // Pages are a whole viewport width apart, so the paddings and the alignment offset repeat
        // on each.
        const float x = bounds.x + static_cast<float>(page) * grid.width + _paddings.left + offsetX +
                        static_cast<float>(column) * (grid.tileWidth + _horizontalGap) +
                        alignedOffset(_tileHorizontalAlign, grid.tileWidth, item->width());
        const float y = bounds.y + _paddings.top + offsetY +
                        static_cast<float>(row) * (grid.tileHeight + _verticalGap) +
                        alignedOffset(_tileVerticalAlign, grid.tileHeight, item->height());
        item->setPosition(x, y);
    }

    LayoutBoundsResult out;
    out.contentX = bounds.x;
    out.contentY = bounds.y;
    const float measuredHeight = _paddings.top + span(rows, grid.tileHeight, _verticalGap) + _paddings.bottom;
    const float measuredWidth =
        _paddings.left + span(std::min(grid.columns, std::max(count, 1)), grid.tileWidth, _horizontalGap) +
        _paddings.right;
    // A partly filled last page still counts as a full viewport width.
    out.contentWidth =
        perPage > 0 ? static_cast<float>(pages) * grid.width : std::max(grid.width, measuredWidth);
    out.contentHeight = perPage > 0 ? grid.height : std::max(grid.height, measuredHeight);
    out.viewPortWidth = grid.width;
    out.viewPortHeight = grid.height;
    if (result) *result = out;
    return out;
}

std::vector<int> TiledRowsLayout::getVisibleIndicesAtScrollPosition(float scrollX, float scrollY, float width,
                                                                    float height, int itemCount) {
    if (itemCount <= 0) return {};
    const Size typical = typicalSize();
    ViewPortBounds bounds;
    bounds.explicitWidth = width;
    bounds.explicitHeight = height;
    const Grid grid = gridFor(typical.width, typical.height, itemCount, bounds);
    // The whole list stays the answer when no branch below applies, as with a step of zero.
    int first = 0;
    int last = itemCount - 1;
    if (grid.rowsPerPage > 0) {
        const int perPage = grid.rowsPerPage * grid.columns;
        const int firstPage = static_cast<int>(std::floor(scrollX / std::max(width, 1.f)));
        // The 1 taken off leaves out a page that begins exactly at the right edge: scroll 0 and
        // width 300 end on page 0.
        const int lastPage = static_cast<int>(std::floor((scrollX + width - 1) / std::max(width, 1.f)));
        first = firstPage * perPage;
        last = (lastPage + 1) * perPage - 1;
    } else if (_singleRow && grid.tileWidth + _horizontalGap > 0) {
        const float step = grid.tileWidth + _horizontalGap;
        first = static_cast<int>(std::floor((scrollX - _paddings.left) / step));
        // Rounding up and taking one off leaves out a tile that begins exactly at the right edge:
        // step 50 and width 100 from 0 give tiles 0 and 1.
        last = static_cast<int>(std::ceil((scrollX + width - _paddings.left) / step)) - 1;
    } else if (grid.tileHeight + _verticalGap > 0) {
        const float step = grid.tileHeight + _verticalGap;
        // With 3 columns, step 50, no padding, scroll 60 and height 100, rows 1 to 3 show, so
        // indices 3 to 11.
        const int firstRow = static_cast<int>(std::floor((scrollY - _paddings.top) / step));
        const int lastRow = static_cast<int>(std::ceil((scrollY + height - _paddings.top) / step)) - 1;
        first = firstRow * grid.columns;
        last = (lastRow + 1) * grid.columns - 1;
    }
    // Scrolling past either end still yields at least one index. First is limited before last,
    // because it is the lower bound of the second clamp.
    first = std::clamp(first, 0, itemCount - 1);
    last = std::clamp(last, first, itemCount - 1);
    std::vector<int> visible;
    for (int i = first; i <= last; ++i) visible.push_back(i);
    return visible;
}

}  // namespace platform::controls
