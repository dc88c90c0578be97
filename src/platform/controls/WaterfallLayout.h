#pragma once

#include "platform/controls/Layout.h"

namespace platform::controls {

// Columns of one width (the widest item's); each item goes under the shortest column
// (the leftmost of equally short ones), so items of different heights pack tightly.
// The number of columns is the one asked for, or as many as fit the box's width. The
// block of columns is aligned in the box (centred at first).
class WaterfallLayout : public ILayout {
public:
    void setGap(float value) { _horizontalGap = _verticalGap = value; }
    float horizontalGap() const { return _horizontalGap; }
    void setHorizontalGap(float value) { _horizontalGap = value; }
    float verticalGap() const { return _verticalGap; }
    void setVerticalGap(float value) { _verticalGap = value; }
    Paddings& paddings() { return _paddings; }
    HorizontalAlign horizontalAlign() const { return _horizontalAlign; }
    void setHorizontalAlign(HorizontalAlign value) { _horizontalAlign = value; }
    // 0: as many as fit.
    int requestedColumnCount() const { return _requestedColumns; }
    void setRequestedColumnCount(int count) { _requestedColumns = count < 0 ? 0 : count; }

    LayoutBoundsResult layout(const std::vector<display::DisplayObject*>& items,
                              const ViewPortBounds* viewPortBounds = nullptr,
                              LayoutBoundsResult* result = nullptr) override;

private:
    float _horizontalGap = 0;
    float _verticalGap = 0;
    Paddings _paddings;
    HorizontalAlign _horizontalAlign = HorizontalAlign::Center;
    int _requestedColumns = 0;
};

}  // namespace platform::controls
