/*
 * Settles a finished play in a fixed order: statistics first, then, for a win, the announcement,
 * the rewards and the room's next state. caseFields takes a snapshot of the play before anything
 * is reset, and withBonuses works out the soft currency and the experience in the same way from
 * different talents and buff types. The order matters because later steps change what earlier ones
 * read: the counters, the friend help and the game mode.
 */
#include "game/command/room/RoomComplete.h"

#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/model/buffs/BuffTypes.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/profile/UserExpirience.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomCompleteParams.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/RoomRewards.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/SocialBuffs.h"
#include "game/model/social/Talents.h"
#include "game/notify/NtfPlayRoomComplete.h"
#include "game/utils/FillIfMapped.h"

namespace game {

void RoomComplete::inject(platform::mvc::Injector& in) {
    in.fill(_openedRoom, _ntfRoomComplete);
    // The reward services are optional; a missing one adds no bonus or receives no payment, and
    // the rest still runs.
    fillIfMapped(in, _softCurrency);
    fillIfMapped(in, _experience);
    fillIfMapped(in, _buffs);
    fillIfMapped(in, _friends);
    fillIfMapped(in, _socialBuffs);
}

platform::core::Value RoomComplete::caseFields(const PlayRoomCompleteParams& params) const {
    const PlayRoomProfile& profile = *params.roomProfile();
    platform::core::Value fields = platform::core::Value::object();
    fields.set("room", profile.roomName());
    fields.set("game_mode", profile.gameMode().name());
    const AnomalyStack* anomaly = profile.gameAnomaly();
    fields.set("game_anomaly", anomaly ? anomaly->name() : std::string("none"));
    fields.set("skill_level", profile.skillLevel());
    const std::pair<const char*, int32_t> uses[] = {{"bomb_use", _openedRoom->bombUseCount},
                                                    {"laser_use", _openedRoom->laserUseCount},
                                                    {"flash_use", _openedRoom->flashLightUseCount},
                                                    {"time_use", _openedRoom->overTimeUseCount}};
    // With two bombs used and nothing else, only "bomb_use" is added, with the value 2; a missing
    // field therefore means zero uses.
    for (const auto& [field, count] : uses)
        if (count > 0) fields.set(field, count);
    return fields;
}

int32_t RoomComplete::withBonuses(int32_t reward, const std::string& talent, const char* buffType,
                                  const PlayRoomCompleteParams& params) {
    PlayRoomProfile& profile = *params.roomProfile();
    const auto level = profile.skillLevelAsset();
    // The talent's reward depends on the skill level, so without a level asset the friend adds
    // nothing.
    const int32_t friendReward = _friends && level ? _friends->getTalentReward(talent, *level) : 0;
    const double buffPower = _buffs ? _buffs->getPower(buffType) : 0;
    double socialPower = 0;
    if (_socialBuffs)
        if (const auto social = _socialBuffs->getBuffForTarget(profile.roomName(), talent)) {
            // The power is read before the buff is removed, so this reward gets the help and the
            // next win cannot use it again. It is used up even when the base reward is 0.
            socialPower = social->power;
            _socialBuffs->removeBuff(social);
        }
    return RoomRewards::withBonuses(reward, friendReward, buffPower, socialPower);
}

void RoomComplete::execute(const std::shared_ptr<PlayRoomCompleteParams>& params) {
    if (!params || !params->roomProfile()) return;
    const platform::core::Value fields = caseFields(*params);
    // Must follow caseFields, which reads these counters; cleared for lost plays as well, since
    // the return for a loss comes later.
    _openedRoom->clearPowerUpCounters();
    // Closed by the result window, once the drops and the skill points are in.
    Statistics::startCase(StatisticsEvent(PlayRoomCompleteParams::caseType(params->success()), fields));
    if (!params->success()) return;

    _ntfRoomComplete->dispatch(params);
    PlayRoomProfile& profile = *params->roomProfile();
    // The level played: the skill points come only afterwards.
    const auto level = profile.skillLevelAsset();
    // A room without a level asset pays from a base of 0, but still goes through the bonuses.
    const int32_t money = level ? level->softMoneyReward() : 0;
    const int32_t soft = withBonuses(money, Talents::TALENT_MONEY, BuffTypes::SOFT_MONEY_DROP, *params);
    // The sum is worked out even without a currency service, so the friend help is spent either
    // way.
    if (_softCurrency) _softCurrency->appendSoftCurrencyValue(soft);
    const int32_t exp =
        withBonuses(profile.userExperience(), Talents::TALENT_EXP, BuffTypes::EXP_RECEIVING, *params);
    if (_experience) _experience->appendExperience(exp);
    // Drawn after the case fields were taken, so the statistics name the mode that was played and
    // not the next one.
    profile.randomizeGameMode();
    // Comes last because both withBonuses calls still ask this controller for the helping friend's
    // talent rewards.
    if (_friends) _friends->roomCompleted(params);
}

}  // namespace game
