/*
 * Holds the room's view port as two shared pointers to one object, the room interface and the
 * display object, and drops both on disposal.
 */
#include "game/view/room/screen/RoomScreenView.h"

#include "game/view/room/IRoomViewNew.h"
#include "platform/core/Error.h"

namespace game {

RoomScreenView::RoomScreenView(std::shared_ptr<ScreenQueueItem> item) : BaseScreen(std::move(item)) {
    setName("play_room");
}

void RoomScreenView::setRoomClip(std::shared_ptr<IRoomViewNew> roomClip) {
    // The cast comes before any member is set, so a null or non-display view port throws and
    // leaves the screen unchanged.
    auto substrate = std::dynamic_pointer_cast<platform::display::DisplayObject>(roomClip);
    if (!substrate) throw platform::core::Error("RoomScreenView: the room's view port is no display object");
    _roomClip = std::move(roomClip);
    _substrate = std::move(substrate);
    addContent(_substrate);
}

void RoomScreenView::disposeScreen() {
    BaseScreen::disposeScreen();
    _roomClip.reset();
    _substrate.reset();
    _effectRemoveLayer.reset();
}

}  // namespace game
