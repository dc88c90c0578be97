#pragma once

#include "platform/controls/Layout.h"

namespace platform::controls {

// Items one after another along one direction, `gap` apart, inside the paddings.
// Across the direction each item is aligned in the box; along it the whole run is
// aligned when it is shorter than the box. Both alignments are centred at first.
class LinearLayout : public VirtualLayout {
public:
    float gap() const { return _gap; }
    void setGap(float value) { _gap = value; }
    Paddings& paddings() { return _paddings; }
    const Paddings& paddings() const { return _paddings; }
    HorizontalAlign horizontalAlign() const { return _horizontalAlign; }
    void setHorizontalAlign(HorizontalAlign value) { _horizontalAlign = value; }
    VerticalAlign verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(VerticalAlign value) { _verticalAlign = value; }
    Direction direction() const { return _direction; }

    LayoutBoundsResult layout(const std::vector<display::DisplayObject*>& items,
                              const ViewPortBounds* viewPortBounds = nullptr,
                              LayoutBoundsResult* result = nullptr) override;
    std::vector<int> getVisibleIndicesAtScrollPosition(float scrollX, float scrollY, float width,
                                                       float height, int itemCount) override;

protected:
    explicit LinearLayout(Direction direction) : _direction(direction) {}

private:
    // Where the run starts in the box (along), and an item in the room across.
    float alongOffset(float room, float own) const;
    float acrossOffset(float room, float own) const;
    bool justifiesAcross() const;

    Direction _direction;
    float _gap = 0;
    Paddings _paddings;
    HorizontalAlign _horizontalAlign = HorizontalAlign::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
};

// One row, left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(Direction::Horizontal) {}
};

// One column, top to bottom.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(Direction::Vertical) {}
};

}  // namespace platform::controls
