/*
 * Locks the weakly held view and returns it only while it is still usable, so callers need one
 * null check.
 */
#include "game/view/room/RoomItemPairSelection.h"

#include "game/view/room/RoomItemView.h"

namespace game {

std::shared_ptr<RoomItemView> RoomItemPairSelection::get() const {
    auto view = _view.lock();
    if (!view || view->isDisposed() || !view->itemInfo()) return nullptr;
    return view;
}

}  // namespace game
