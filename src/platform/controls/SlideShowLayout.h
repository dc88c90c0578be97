#pragma once

#include "platform/controls/Layout.h"

namespace platform::controls {

// A paged layout: every item gets a whole page of the box (one box width to the
// right, or one box height down), aligned in the page inside the paddings ("justify"
// stretches it over the page). Pages of virtualised items keep their room. An empty
// layout is still one page long.
class SlideShowLayout : public VirtualLayout {
public:
    Direction direction() const { return _direction; }
    void setDirection(Direction value) { _direction = value; }
    Paddings& paddings() { return _paddings; }
    const Paddings& paddings() const { return _paddings; }
    HorizontalAlign horizontalAlign() const { return _horizontalAlign; }
    void setHorizontalAlign(HorizontalAlign value) { _horizontalAlign = value; }
    VerticalAlign verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(VerticalAlign value) { _verticalAlign = value; }

    LayoutBoundsResult layout(const std::vector<display::DisplayObject*>& items,
                              const ViewPortBounds* viewPortBounds = nullptr,
                              LayoutBoundsResult* result = nullptr) override;
    std::vector<int> getVisibleIndicesAtScrollPosition(float scrollX, float scrollY, float width,
                                                       float height, int itemCount) override;

protected:
    // The page size the layout works in: the explicit size, else the typical item's
    // (virtual) or the largest item's plus the paddings, within the bounds.
    struct Page {
        float width = 0, height = 0;
    };
    Page pageSize(const std::vector<display::DisplayObject*>& items, const ViewPortBounds& bounds);
    // An item's offset in its page across each axis; "justify" also sizes the item.
    float placeAcrossX(display::DisplayObject& item, float contentWidth) const;
    float placeAcrossY(display::DisplayObject& item, float contentHeight) const;

private:
    Direction _direction = Direction::Horizontal;
    Paddings _paddings;
    HorizontalAlign _horizontalAlign = HorizontalAlign::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
};

}  // namespace platform::controls
