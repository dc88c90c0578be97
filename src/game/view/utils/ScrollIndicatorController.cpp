/*
 * Maps the list's scroll position to a dot index and moves the highlight filter to that dot. Both
 * the scroll listener and outside callers go through updateScrollCursorPosition(), which asks
 * pageOf() for the index and touches the dots only when it has changed. _currentIndex starts at
 * -1, so the first update lights a dot.
 */
#include "game/view/utils/ScrollIndicatorController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/controls/ScrollContainer.h"
#include "platform/controls/ScrollEvents.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

using platform::controls::ScrollContainer;
using platform::controls::ScrollEvent;

// The last index is the child count less the two other children and less one: 7 children are 5
// dots, indices 0 to 4. Without a clip it is -1, which switches updates off.
ScrollIndicatorController::ScrollIndicatorController(
    std::shared_ptr<platform::display::DisplayObjectContainer> indicator,
    std::shared_ptr<ScrollContainer> scroller, platform::display::Rect scrollArea)
    : BaseController(std::move(indicator)),
      _scroller(std::move(scroller)),
      _scrollArea(scrollArea),
      _lastIndex(clip() ? clip()->numChildren() - 3 : -1) {
    if (_scroller)
        _scrollComplete = _scroller->addScopedEventListener(
            ScrollEvent::SCROLL_COMPLETE,
            [this](platform::display::Event&) { updateScrollCursorPosition(); });
}

platform::display::DisplayObject* ScrollIndicatorController::dot(int index) const {
    // Index 0 is "Shape2". A dot missing from the clip gives null, which the callers skip.
    return clip() ? clip()->getChildByName("Shape" + std::to_string(index + 2)) : nullptr;
}

int ScrollIndicatorController::pageOf(bool setToStart) {
    const float contentHeight = _scroller->contentHeight();
    const float position = _scroller->verticalScrollPosition();
    _scroller->invalidate();
    if (setToStart || position == 0) return 0;
    // The position of the very end: a content of 1000 in an area of 400 ends at 600.
    if (contentHeight - position == _scrollArea.height) return _lastIndex;
    const float range = contentHeight - _scrollArea.height;
    // A list no taller than its area, or one pulled past an edge, still lights a dot.
    if (range <= 0) return 0;
    const double share = std::clamp(static_cast<double>(position) / range, 0.0, 1.0);
    // With a last index of 4, a share of 0.6 gives 2.4 and so dot 2. A share of 0.1 gives 0, which
    // is moved to 1 below, as the first dot is kept for the top.
    int page = static_cast<int>(std::trunc(_lastIndex * share));
    if (page == _lastIndex) page = _lastIndex - 1;
    if (page == 0) page = 1;
    // Needed for a single dot: there the last index is 0, the step back from the end gives -1, and
    // this returns it to 0.
    return std::clamp(page, 0, std::max(0, _lastIndex));
}

void ScrollIndicatorController::updateScrollCursorPosition(bool setToStart) {
    if (!_scroller || _lastIndex < 0) return;
    const int page = pageOf(setToStart);
    if (page == _currentIndex) return;
    _currentIndex = page;
    // Every filter is cleared first, so no earlier dot stays lit beside the new one.
    for (int i = 0; i <= _lastIndex; ++i)
        if (auto* each = dot(i)) each->setFilter(nullptr);
    if (auto* lit = dot(page)) {
        auto filter = std::make_shared<platform::display::ColorMatrixFilter>();
        filter->adjustBrightness(0.5f);
        filter->adjustContrast(0.5f);
        filter->tint(LIT_TINT, 1);
        lit->setFilter(std::move(filter));
    }
}

void ScrollIndicatorController::destroy() {
    // The listener calls back into this object, so it goes before the scroller and the clip it
    // uses.
    _scrollComplete.reset();
    _scroller.reset();
    BaseController::destroy();
}

}  // namespace game
