#pragma once

#include <memory>

#include "game/asset/uiElements/BaseController.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"

namespace platform::controls {
class ScrollContainer;
}
namespace platform::display {
class DisplayObject;
}

namespace game {

// The row of page dots beside a scrolling list, one dot lit. The indicator clip holds
// two children that are no dots, then the dots "Shape2", "Shape3", ... one a page. The
// first dot is lit at the top and the last one at the very end; anywhere between, one
// of the inner dots is, so the ends only light when the list is really there. The lit
// dot follows each completed scroll; it sends nothing.
class ScrollIndicatorController : public BaseController {
public:
    static constexpr uint32_t LIT_TINT = 0xC8CEC9;

    // `scrollArea` is the rectangle of the list's visible part.
    ScrollIndicatorController(std::shared_ptr<platform::display::DisplayObjectContainer> indicator,
                              std::shared_ptr<platform::controls::ScrollContainer> scroller,
                              platform::display::Rect scrollArea);

    // Lights the dot of the list's scroll position; with `setToStart` (after filling the
    // list) the first one.
    void updateScrollCursorPosition(bool setToStart = false);
    void destroy() override;

private:
    int pageOf(bool setToStart);
    platform::display::DisplayObject* dot(int index) const;

    std::shared_ptr<platform::controls::ScrollContainer> _scroller;
    platform::display::Rect _scrollArea;
    int _currentIndex = -1;
    int _lastIndex;
    platform::display::ScopedEventListener _scrollComplete;
};

}  // namespace game
