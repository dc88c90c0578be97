#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/mvc/Injector.h"

namespace game {

class NtfPlayRoomClosed;
class NtfPlayRoomOpened;
class PlayRoomInfo;
class UserHealth;

// The one holder through which the game reaches the room being played: the info of the
// room opened last (kept after the room closes, until the next opening), the power-up
// uses of the current room and whether a laser mark stands in it. It keeps no open state,
// so every opening is accepted.
class OpenedRoom {
public:
    void inject(platform::mvc::Injector& in);

    // Keeps the info and sends NtfPlayRoomOpened with it; always true.
    bool openRoom(std::shared_ptr<PlayRoomInfo> info);
    void clearPowerUpCounters();

    static constexpr const char* ROOM_OPEN_FAILED = "room_open_failed";
    // The energy the last opening charged, kept so that a room or a mini-game whose play
    // cannot start after all (its pack, or the board built from it, is broken) gives it
    // back. The refund goes to `health` in the statistics case "room_open_failed", once:
    // the charge is spent by it; nothing when there is none.
    void chargeOpening(int32_t energy) { _openingCharge = energy; }
    void refundOpening(UserHealth* health, const std::string& room);

    const std::shared_ptr<PlayRoomInfo>& info() const { return _info; }
    bool isOpened() const { return false; }

    int32_t bombUseCount = 0;
    int32_t laserUseCount = 0;
    int32_t flashLightUseCount = 0;
    int32_t overTimeUseCount = 0;
    // A laser mark stands in the room.
    bool activeLaser = false;
    // The rooms opened in this context, mini-games included; each opening reports it.
    int32_t enterCount = 0;

    const std::shared_ptr<NtfPlayRoomOpened>& ntfRoomOpened() const { return _ntfRoomOpened; }
    const std::shared_ptr<NtfPlayRoomClosed>& ntfRoomClosed() const { return _ntfRoomClosed; }
    platform::mvc::Injector& injector() const { return *_injector; }

private:
    std::shared_ptr<PlayRoomInfo> _info;
    int32_t _openingCharge = 0;
    std::shared_ptr<NtfPlayRoomOpened> _ntfRoomOpened;
    std::shared_ptr<NtfPlayRoomClosed> _ntfRoomClosed;
    platform::mvc::Injector* _injector = nullptr;
};

}  // namespace game
