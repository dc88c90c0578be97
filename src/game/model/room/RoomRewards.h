#pragma once

#include <cstdint>

namespace game {

class Buffs;
class FriendsController;
class PlayRoomProfile;
class SocialBuffs;

// The room's prices and rewards with their bonuses, one rule for every caller: the
// enter window shows and checks the entry's energy, the opening spends it, and the
// completion pays the soft currency and experience.
class RoomRewards {
public:
    // The energy an entry costs: the cost less the friend's talent reward, less the
    // "energy_cost_reduction" percent of the cost (a share between 0 and 1 counts as 1,
    // halves round up), less the whole part of the friend-help percent. Never below 0:
    // discounts that add up to more than the cost make the entry free, they never give
    // energy.
    static int32_t discountedEnergy(int32_t cost, int32_t friendReward, double buffPower, double socialPower);
    // The energy a mini-game's entry costs: the cost less the friend's talent reward, less
    // the "energy_cost_reduction" percent of the cost cut toward zero (a share below 1
    // takes nothing). Friend help does not apply to mini-games. Never below 0.
    static int32_t minigameEnergy(int32_t cost, int32_t friendReward, double buffPower);
    // A reward with its bonuses: the friend's talent reward, the buff's percent rounded
    // up and the whole part of the friend-help percent.
    static int32_t withBonuses(int32_t reward, int32_t friendReward, double buffPower, double socialPower);

    // The entry's energy for the room with the services the game has: the selected
    // friend's "energy" talent, the buffs and the room's "energy" friend-help buff,
    // which is used up only when `useSocial` is set (the opening; the enter window only
    // looks). A mini-game's entry takes the mini-game rule and leaves the friend help
    // alone, so the window shows what the opening charges. Any of the services may be
    // absent.
    static int32_t energyToSpend(PlayRoomProfile& profile, FriendsController* friends, Buffs* buffs,
                                 SocialBuffs* socialBuffs, bool useSocial);
};

}  // namespace game
