/*
 * Holds the defaults and helpers that the layouts share: alignment names, item inclusion and
 * validation, typical sizes and the choice of an extent.
 */
#include "platform/controls/Layout.h"

#include <algorithm>

namespace platform::controls {

HorizontalAlign parseHorizontalAlign(std::string_view name, HorizontalAlign fallback) {
    if (name == "left") return HorizontalAlign::Left;
    if (name == "center") return HorizontalAlign::Center;
    if (name == "right") return HorizontalAlign::Right;
    if (name == "justify") return HorizontalAlign::Justify;
    return fallback;
}

VerticalAlign parseVerticalAlign(std::string_view name, VerticalAlign fallback) {
    if (name == "top") return VerticalAlign::Top;
    if (name == "middle") return VerticalAlign::Middle;
    if (name == "bottom") return VerticalAlign::Bottom;
    if (name == "justify") return VerticalAlign::Justify;
    return fallback;
}

// Without knowledge of positions every index counts as visible; a zero or negative count gives an
// empty list.
std::vector<int> ILayout::getVisibleIndicesAtScrollPosition(float, float, float, float, int itemCount) {
    std::vector<int> all(static_cast<size_t>(std::max(itemCount, 0)));
    for (int i = 0; i < itemCount; ++i) all[static_cast<size_t>(i)] = i;
    return all;
}

bool ILayout::isIncluded(display::DisplayObject* item) {
    if (!item) return true;
    const auto* layoutItem = dynamic_cast<const ILayoutItem*>(item);
    return !layoutItem || layoutItem->includeInLayout();
}

void ILayout::validateItem(display::DisplayObject* item) {
    if (auto* layoutItem = dynamic_cast<ILayoutItem*>(item)) layoutItem->validate();
}

VirtualLayout::Size VirtualLayout::typicalSize() const {
    if (!_typicalItem) return {};
    // Validated before it is read, as an item may settle its size only then.
    validateItem(_typicalItem);
    return {_typicalItem->width(), _typicalItem->height()};
}

VirtualLayout::Size VirtualLayout::itemSize(display::DisplayObject* item) const {
    // A real item is not validated here, so callers do that first.
    if (!item) return typicalSize();
    return {item->width(), item->height()};
}

float resolveExtent(std::optional<float> explicitValue, float measured, float minimum, float maximum) {
    if (explicitValue) return *explicitValue;
    // An explicit value skips the bounds. With crossed bounds the minimum wins and std::clamp
    // stays defined: measured 30, minimum 50 and maximum 20 give 50.
    return std::clamp(measured, minimum, std::max(minimum, maximum));
}

}  // namespace platform::controls
