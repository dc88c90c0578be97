/*
 * Turns percentages and fixed discounts into whole amounts of energy or reward. energyToSpend
 * collects the inputs from the profile and whichever services are present, then hands them to one
 * of the two price rules, which are plain arithmetic on their arguments. Each rule rounds in its
 * own way, so their formulas are not interchangeable. The one lasting effect is the friend-help
 * buff that energyToSpend can use up.
 */
#include "game/model/room/RoomRewards.h"

#include <algorithm>
#include <cmath>

#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/model/buffs/BuffTypes.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/SocialBuffs.h"
#include "game/model/social/Talents.h"

namespace game {

// With cost 30, friend reward 2, buff 5 and social 10, the buff share 1.5 becomes 2 and the social
// share is 3, so the entry costs 23.
int32_t RoomRewards::discountedEnergy(int32_t cost, int32_t friendReward, double buffPower,
                                      double socialPower) {
    double buff = buffPower * cost / 100.0;
    // Without this lift a share under 0.5 would round to nothing: 3 percent of 10 is 0.3 and still
    // takes 1. A share of exactly 0 stays 0, so an absent buff gives no discount.
    if (buff > 0 && buff < 1) buff = 1;
    const auto rounded = static_cast<int32_t>(std::floor(buff + 0.5));
    const auto social = static_cast<int32_t>(std::floor(cost * socialPower / 100.0));
    return std::max(0, cost - friendReward - rounded - social);
}

// 5 percent of 30 is 1.5 and takes 1 here, where discountedEnergy would take 2.
int32_t RoomRewards::minigameEnergy(int32_t cost, int32_t friendReward, double buffPower) {
    const auto buff = static_cast<int32_t>(std::trunc(buffPower * cost / 100.0));
    return std::max(0, cost - friendReward - buff);
}

// A reward of 50 with both powers at 5 has two shares of 2.5: the buff adds 3, the social help 2,
// giving 55 before the friend's reward.
int32_t RoomRewards::withBonuses(int32_t reward, int32_t friendReward, double buffPower, double socialPower) {
    const auto buff = static_cast<int32_t>(std::ceil(reward * buffPower / 100.0));
    const auto social = static_cast<int32_t>(std::floor(reward * socialPower / 100.0));
    return reward + friendReward + buff + social;
}

int32_t RoomRewards::energyToSpend(PlayRoomProfile& profile, FriendsController* friends, Buffs* buffs,
                                   SocialBuffs* socialBuffs, bool useSocial) {
    const int32_t cost = profile.energyCost();
    const auto level = profile.skillLevelAsset();
    const int32_t friendReward =
        friends && level ? friends->getTalentReward(Talents::TALENT_ENERGY, *level) : 0;
    const double buffPower = buffs ? buffs->getPower(BuffTypes::ENERGY_COST_REDUCTION) : 0;
    // Returning before the friend-help lookup means a mini-game never uses up that buff, even with
    // useSocial set.
    if (profile.gameMode().isMinigame()) return minigameEnergy(cost, friendReward, buffPower);
    double socialPower = 0;
    if (socialBuffs)
        if (const auto social = socialBuffs->getBuffForTarget(profile.roomName(), Talents::TALENT_ENERGY)) {
            // The power is copied before the buff is removed, so the entry that uses it up still
            // gets its discount.
            socialPower = social->power;
            if (useSocial) socialBuffs->removeBuff(social);
        }
    return discountedEnergy(cost, friendReward, buffPower, socialPower);
}

}  // namespace game
