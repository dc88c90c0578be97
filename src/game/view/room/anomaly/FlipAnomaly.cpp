/*
 * Waits for one room-ready report, then asks the active room screen's view port to mirror itself.
 */
#include "game/view/room/anomaly/FlipAnomaly.h"

#include "game/notify/NtfPlayRoomReady.h"
#include "game/view/ApplicationView.h"
#include "game/view/room/IRoomViewNew.h"
#include "game/view/room/screen/RoomScreenView.h"
#include "platform/core/Log.h"

namespace game {

void FlipAnomaly::inject(platform::mvc::Injector& in) {
    in.fill(_view, _ntfRoomReady);
}

void FlipAnomaly::register_() {
    _onReady = _ntfRoomReady->addOnce([this](const std::shared_ptr<PlayRoomInfo>&) { flip(); });
}

void FlipAnomaly::flip() {
    const auto screen = std::dynamic_pointer_cast<RoomScreenView>(_view->activeScreen());
    // Either the active screen is not a room screen or it has no view port yet; the one-time
    // subscription is spent, so there is no second try.
    if (!screen || !screen->roomClip()) {
        platform::core::Log::warning(
            "anomaly flip: the room reported ready off the room screen; nothing mirrored");
        return;
    }
    screen->roomClip()->flipRoom();
}

void FlipAnomaly::remove() {
    // Dropping the connection keeps a later report from calling into a removed anomaly.
    _onReady.reset();
    BaseAnomaly::remove();
}

}  // namespace game
