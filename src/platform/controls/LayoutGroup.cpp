/*
 * Defers layout until someone needs the result. Setters and child changes only mark the group
 * dirty; getBounds(), render() or an explicit validate() then runs one pass that places the
 * children and stores the group's size. Several changes in a row therefore cost a single layout.
 */
#include "platform/controls/LayoutGroup.h"

#include <algorithm>
#include <vector>

namespace platform::controls {

LayoutGroup::LayoutGroup(std::shared_ptr<ILayout> layout) : _layout(std::move(layout)) {
    // "added" and "removed" bubble, so children of children joining are heard too.
    addEventListener(display::Event::ADDED, [this](display::Event&) { invalidate(); });
    addEventListener(display::Event::REMOVED, [this](display::Event&) { invalidate(); });
}

void LayoutGroup::setLayout(std::shared_ptr<ILayout> layout) {
    _layout = std::move(layout);
    invalidate();
}

void LayoutGroup::setSize(float width, float height) {
    // Negative sizes become 0, here and in the setters below.
    _explicitWidth = std::max(width, 0.f);
    _explicitHeight = std::max(height, 0.f);
    invalidate();
}

void LayoutGroup::setWidth(float value) {
    _explicitWidth = std::max(value, 0.f);
    invalidate();
}

void LayoutGroup::setHeight(float value) {
    _explicitHeight = std::max(value, 0.f);
    invalidate();
}

void LayoutGroup::clearExplicitSize() {
    _explicitWidth.reset();
    _explicitHeight.reset();
    invalidate();
}

void LayoutGroup::validate() {
    // The pass may lead back here, for instance when something asks for this group's bounds; the
    // inner call returns and sees the sizes of the previous pass.
    if (!_dirty || _validating) return;
    _validating = true;
    if (_layout) {
        std::vector<display::DisplayObject*> items;
        for (const auto& child : children()) items.push_back(child.get());
        ViewPortBounds bounds;
        bounds.explicitWidth = _explicitWidth;
        bounds.explicitHeight = _explicitHeight;
        const LayoutBoundsResult laid = _layout->layout(items, &bounds);
        // Each axis is decided alone, so a group may have a fixed width and a measured height.
        _width = _explicitWidth.value_or(laid.contentWidth);
        _height = _explicitHeight.value_or(laid.contentHeight);
    } else {
        // The base version is named because this class's getBounds() reports the stored size,
        // which is just being worked out.
        const display::Rect own = DisplayObjectContainer::getBounds(this);
        // The box starts at the group's origin: a child at x 10 and 30 wide gives 40, while one
        // wholly left of the origin gives 0.
        _width = _explicitWidth.value_or(std::max(0.f, own.x + own.width));
        _height = _explicitHeight.value_or(std::max(0.f, own.y + own.height));
    }
    // Cleared after the pass, so invalidations raised by the layout's own changes do not cause
    // another one.
    _dirty = false;
    _validating = false;
}

display::Rect LayoutGroup::getBounds(const display::DisplayObject* targetSpace) {
    validate();
    return display::geometry::transformRect(getTransformationMatrix(targetSpace),
                                            display::Rect{0, 0, _width, _height});
}

void LayoutGroup::render(display::RenderContext& context) {
    validate();
    DisplayObjectContainer::render(context);
}

}  // namespace platform::controls
