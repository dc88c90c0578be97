#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform::controls {

// Where a layout puts items across its box. "justify" stretches an item over the box.
enum class HorizontalAlign { Left, Center, Right, Justify };
enum class VerticalAlign { Top, Middle, Bottom, Justify };
enum class Direction { Horizontal, Vertical };

// "left", "center", "right", "justify"; an unknown name gives `fallback`.
HorizontalAlign parseHorizontalAlign(std::string_view name,
                                     HorizontalAlign fallback = HorizontalAlign::Center);
// "top", "middle", "bottom", "justify"; an unknown name gives `fallback`.
VerticalAlign parseVerticalAlign(std::string_view name, VerticalAlign fallback = VerticalAlign::Middle);

// What a layout is given of the box it fills: where the box is, the scroll position,
// and the size it must take (explicit) or may take (minimum and maximum).
struct ViewPortBounds {
    float x = 0, y = 0;
    float scrollX = 0, scrollY = 0;
    std::optional<float> explicitWidth, explicitHeight;
    float minWidth = 0, minHeight = 0;
    float maxWidth = std::numeric_limits<float>::infinity();
    float maxHeight = std::numeric_limits<float>::infinity();
};

// What a layout answers: the extent of the placed content and the box it chose.
struct LayoutBoundsResult {
    float contentX = 0, contentY = 0;
    float contentWidth = 0, contentHeight = 0;
    float viewPortWidth = 0, viewPortHeight = 0;
};

// Implemented by display objects that take part in layouts in a way of their own:
// ones left out of the layout, and ones that must settle their size before they are
// measured. Objects without it are always laid out, at the size they have.
class ILayoutItem {
public:
    virtual ~ILayoutItem() = default;
    virtual bool includeInLayout() const { return true; }
    virtual void validate() {}
};

// Places display objects in a box. `items` may hold null entries: items a virtual
// layout knows by count only (they take the typical item's size).
class ILayout {
public:
    virtual ~ILayout() = default;
    virtual LayoutBoundsResult layout(const std::vector<display::DisplayObject*>& items,
                                      const ViewPortBounds* viewPortBounds = nullptr,
                                      LayoutBoundsResult* result = nullptr) = 0;

    // A virtual layout realises only the items in view; a list asks it which those are.
    virtual bool useVirtualLayout() const { return false; }
    // The indices of the items seen through a box of that size at that scroll position.
    virtual std::vector<int> getVisibleIndicesAtScrollPosition(float scrollX, float scrollY, float width,
                                                               float height, int itemCount);

    // Whether the item is laid out (see ILayoutItem); a null entry is.
    static bool isIncluded(display::DisplayObject* item);
    static void validateItem(display::DisplayObject* item);
};

// The settings every virtual layout shares: whether it is virtual, the typical item
// whose size stands for unrealised items, and how many items lie before and after the
// ones given (their room is kept without any object for them).
class VirtualLayout : public ILayout {
public:
    bool useVirtualLayout() const override { return _useVirtualLayout; }
    void setUseVirtualLayout(bool value) { _useVirtualLayout = value; }
    display::DisplayObject* typicalItem() const { return _typicalItem; }
    void setTypicalItem(display::DisplayObject* item) { _typicalItem = item; }
    int beforeVirtualizedItemCount() const { return _before; }
    void setBeforeVirtualizedItemCount(int count) { _before = count < 0 ? 0 : count; }
    int afterVirtualizedItemCount() const { return _after; }
    void setAfterVirtualizedItemCount(int count) { _after = count < 0 ? 0 : count; }

protected:
    struct Size {
        float width = 0, height = 0;
    };
    // The typical item's size after validation, or 0 by 0 without one.
    Size typicalSize() const;
    // An item's size: its own, or the typical one for a null entry.
    Size itemSize(display::DisplayObject* item) const;

private:
    bool _useVirtualLayout = true;
    display::DisplayObject* _typicalItem = nullptr;
    int _before = 0;
    int _after = 0;
};

// The paddings of a layout's box.
struct Paddings {
    float top = 0, right = 0, bottom = 0, left = 0;
    void setAll(float value) { top = right = bottom = left = value; }
};

// The width or height a layout takes: the explicit one, else the measured one within
// the bounds.
float resolveExtent(std::optional<float> explicitValue, float measured, float minimum, float maximum);

}  // namespace platform::controls
