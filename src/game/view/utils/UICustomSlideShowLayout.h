#pragma once

#include "platform/controls/SlideShowLayout.h"

namespace game {

// The paged layout of the store, collections and gift lists: a slide show whose
// vertical pages hold `_itemsPerPageY` rows, one item a row; with `_itemsPerPageX`
// above 1 the content is as tall as the rows of that many items. The windows may place
// items themselves across either axis (the manual settings), the layout then only steps
// through the pages.
class UICustomSlideShowLayout : public platform::controls::SlideShowLayout {
public:
    // Rows a page: a vertical step is the page height divided by it (below 1 counts 1).
    int _itemsPerPageY = 1;
    // Items a row, for the content height of a vertical layout.
    int _itemsPerPageX = 1;
    // The layout never sets an item's y.
    bool _manualSetPositionY = false;
    // The layout never sets an item's x.
    bool _manualSetPositionX = false;

    platform::controls::LayoutBoundsResult layout(
        const std::vector<platform::display::DisplayObject*>& items,
        const platform::controls::ViewPortBounds* viewPortBounds = nullptr,
        platform::controls::LayoutBoundsResult* result = nullptr) override;
    std::vector<int> getVisibleIndicesAtScrollPosition(float scrollX, float scrollY, float width,
                                                       float height, int itemCount) override;

private:
    int rowsPerPage() const { return _itemsPerPageY < 1 ? 1 : _itemsPerPageY; }
};

}  // namespace game
