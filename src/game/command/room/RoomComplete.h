#pragma once

#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"

namespace game {

class Buffs;
class FriendsController;
class NtfPlayRoomComplete;
class OpenedRoom;
class PlayRoomCompleteParams;
class SocialBuffs;
class UserExpirience;
class UserSoftCurrencyValue;

// Run by the result window as it comes up, with the result of the play. It opens the
// change-log case "room_complete" (won) or "room_fail" (lost) with the room, its mode,
// anomaly, skill level and the power-ups used (each only when used), and resets the
// room's power-up counters; the case stays open until the window has paid the drops and
// the skill points. A won play is then announced, pays the level's soft currency and
// experience with the friend's talent, the buffs (rounded up) and the room's friend
// help (whole part, used up), draws the room's next mode and settles the helping friend.
// A lost play stops after the case: no announcement, no reward.
class RoomComplete {
public:
    static constexpr const char* ROOM_COMPLETE = "room_complete";
    static constexpr const char* ROOM_FAIL = "room_fail";

    void inject(platform::mvc::Injector& in);
    void execute(const std::shared_ptr<PlayRoomCompleteParams>& params);

private:
    platform::core::Value caseFields(const PlayRoomCompleteParams& params) const;
    // The reward with its bonuses of the talent and the buff type; the talent's friend
    // help is used up.
    int32_t withBonuses(int32_t reward, const std::string& talent, const char* buffType,
                        const PlayRoomCompleteParams& params);

    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<NtfPlayRoomComplete> _ntfRoomComplete;
    std::shared_ptr<UserSoftCurrencyValue> _softCurrency;
    std::shared_ptr<UserExpirience> _experience;
    std::shared_ptr<Buffs> _buffs;
    std::shared_ptr<FriendsController> _friends;
    std::shared_ptr<SocialBuffs> _socialBuffs;
};

}  // namespace game
