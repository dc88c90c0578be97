/*
 * Checks the lock, then the energy, and only then dispatches the profile.
 */
#include "game/command/room/StartOpenRoom.h"

#include "game/model/profile/UserHealth.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/notify/NtfMapRoomOpen.h"
#include "platform/core/Error.h"

namespace game {

void StartOpenRoom::inject(platform::mvc::Injector& in) {
    in.fill(_ntfMapRoomOpen);
    if (in.hasMapping<UserHealth>()) in.fill(_health);
}

void StartOpenRoom::execute(const std::shared_ptr<PlayRoomProfile>& profile) {
    if (!profile || !profile->unlocked()) throw platform::core::Error("Room is locked");
    // Energy equal to the cost is enough: 10 against 10 passes, 9 returns. Without an energy
    // service there is no such check.
    if (_health && _health->health() < profile->energyCost()) return;
    _ntfMapRoomOpen->dispatch(profile);
}

}  // namespace game
