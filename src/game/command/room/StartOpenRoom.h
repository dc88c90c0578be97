#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class NtfMapRoomOpen;
class PlayRoomProfile;
class UserHealth;

// A room chosen by a quest task: refused with "Room is locked" when locked, passed on
// to the opening when the player's energy covers the room's full cost, else dropped
// without a word.
class StartOpenRoom {
public:
    void inject(platform::mvc::Injector& in);
    void execute(const std::shared_ptr<PlayRoomProfile>& profile);

private:
    std::shared_ptr<NtfMapRoomOpen> _ntfMapRoomOpen;
    std::shared_ptr<UserHealth> _health;
};

}  // namespace game
