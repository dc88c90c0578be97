/*
 * Connects stage events of a display object to the hooks of a view.
 */
#include "game/utils/IViewAddedRemoved.h"

#include "platform/display/DisplayObject.h"

namespace game {

void IViewAddedRemoved::follow(platform::display::DisplayObject& object, IViewAddedRemoved& view) {
    using platform::display::Event;
    // The view is captured by reference, so it must stay alive while the object can still dispatch
    // these events.
    object.addEventListener(Event::ADDED_TO_STAGE, [&view](Event&) { view.viewAdded(); });
    object.addEventListener(Event::REMOVED_FROM_STAGE, [&view](Event&) { view.viewRemoved(); });
}

}  // namespace game
