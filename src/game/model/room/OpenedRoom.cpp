/*
 * Holds the latest room's info, announces each opening, and can return the energy that opening
 * charged.
 */
#include "game/model/room/OpenedRoom.h"

#include <utility>

#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/profile/UserHealth.h"
#include "game/notify/NtfPlayRoomClosed.h"
#include "game/notify/NtfPlayRoomOpened.h"

namespace game {

void OpenedRoom::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_ntfRoomOpened, _ntfRoomClosed);
}

bool OpenedRoom::openRoom(std::shared_ptr<PlayRoomInfo> info) {
    _info = std::move(info);
    // Sent after _info is set, so a listener reading info() gets the new room.
    _ntfRoomOpened->dispatch(_info);
    return true;
}

void OpenedRoom::clearPowerUpCounters() {
    bombUseCount = 0;
    laserUseCount = 0;
    flashLightUseCount = 0;
    overTimeUseCount = 0;
}

void OpenedRoom::refundOpening(UserHealth* health, const std::string& room) {
    // Cleared before any check, so a repeated call refunds nothing, and a call without health
    // still uses the charge up.
    const int32_t charge = std::exchange(_openingCharge, 0);
    if (charge <= 0 || !health) return;
    platform::core::Value fields = platform::core::Value::object();
    fields.set("room", room);
    // Stays in scope while the energy is returned; the negative spend is the refund.
    Statistics::Case refund(StatisticsEvent(ROOM_OPEN_FAILED, fields));
    health->spendHealth(-charge);
}

}  // namespace game
