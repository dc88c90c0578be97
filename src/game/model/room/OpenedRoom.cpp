#include "game/model/room/OpenedRoom.h"

#include "game/notify/NtfPlayRoomClosed.h"
#include "game/notify/NtfPlayRoomOpened.h"

namespace game {

void OpenedRoom::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_ntfRoomOpened, _ntfRoomClosed);
}

bool OpenedRoom::openRoom(std::shared_ptr<PlayRoomInfo> info) {
    _info = std::move(info);
    _ntfRoomOpened->dispatch(_info);
    return true;
}

void OpenedRoom::clearPowerUpCounters() {
    bombUseCount = 0;
    laserUseCount = 0;
    flashLightUseCount = 0;
    overTimeUseCount = 0;
}

}  // namespace game
