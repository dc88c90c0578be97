/*
 * Holds the event and the name of the current tab, and finds clip elements for the mediator.
 * Changing the tab only stores its name; the mediator's updateView() makes it visible.
 */
#include "game/view/windows/events/WindowEventView.h"

#include "game/model/events/GameEvent.h"
#include "game/view/windows/WindowDisplayParams.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

WindowEventView::WindowEventView(std::shared_ptr<GameEvent> event, std::string tab)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(false)),
      _event(std::move(event)),
      _tab(std::move(tab)) {}

DisplayObjectContainer* WindowEventView::tabInfo() const {
    return clipChild<DisplayObjectContainer>(TAB_INFO);
}

DisplayObjectContainer* WindowEventView::tabProgress() const {
    return clipChild<DisplayObjectContainer>(TAB_PROGRESS);
}

// Null for a missing container lets inInfo() and inProgress() answer null alike for a missing tab,
// a missing element or one of another type.
DisplayObject* WindowEventView::childOf(const DisplayObjectContainer* container, const std::string& name) {
    return container ? container->getChildByName(name) : nullptr;
}

void WindowEventView::dispose() {
    // From here on event() is null, which callers have to check.
    _event.reset();
    BaseWindowView::dispose();
}

std::shared_ptr<IWindow> WindowEventViews::createEventWindow(const std::shared_ptr<GameEvent>& event,
                                                             const std::string& tab) const {
    return std::make_shared<WindowEventView>(event, tab);
}

}  // namespace game
