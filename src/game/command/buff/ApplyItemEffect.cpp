/*
 * Carries out the effects of a used item in a fixed order: buffs, power-up, chest, blueprint.
 * Buffs are requested by name and then looked up among the active ones, and their type selects
 * sounds, pickups, a puzzle piece or a reminder. The later steps read buff powers, so a buff
 * brought by the item itself can already count for them. Chest drops and blueprint costs go
 * through the items controller, which holds the inventory.
 */
#include "game/command/buff/ApplyItemEffect.h"

#include <algorithm>
#include <cmath>

#include "game/asset/common/buffs/BuffAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/common/inventory/PowerUPAsset.h"
#include "game/model/buffs/Buff.h"
#include "game/model/buffs/BuffTypes.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/localNotification/LocalNotifiController.h"
#include "game/model/powerUPs/PowerUP.h"
#include "game/model/powerUPs/PowerUPs.h"
#include "game/model/puzzles/Puzzles.h"
#include "game/model/research/Researches.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/utils/RandomUtils.h"
#include "game/notify/NtfBuffRequest.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "game/utils/FillIfMapped.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace game {

namespace {

// Buff durations are in hours and the clock in milliseconds: 2 hours become 7,200,000.
constexpr double HOUR_MS = 60.0 * 60 * 1000;

bool isEnergyType(const std::string& type) {
    return type == BuffTypes::ENERGY_COST_REDUCTION || type == BuffTypes::ENERGY_RECOVER ||
           type == BuffTypes::ENERGY_REGEN || type == BuffTypes::FULL_ENERGY_RECOVERY;
}

}  // namespace

void ApplyItemEffect::inject(platform::mvc::Injector& in) {
    in.fill(_items, _buffs, _audio, _buffRequest, _generateDrop, _random, _clock);
    fillIfMapped(in, _powerUPs);
    // Kept as a raw pointer for the lookups made later, so the injector has to outlive this
    // command.
    _injector = &in;
    fillIfMapped(in, _localNotifications);
}

uint32_t ApplyItemEffect::energyPickups(double power) {
    // Only exactly 1 gives a single pickup: 0.5 falls into the next step and gives 5, as does 10,
    // while 20 gives 10 and 21 gives 15.
    if (power == 1) return 1;
    if (power <= 10) return 5;
    if (power <= 20) return 10;
    return 15;
}

int32_t ApplyItemEffect::softCost(int32_t count, double power) {
    // A count of 50 with power 15 is 50 - 7.5 = 42.5, cut to 42.
    const double cost = std::trunc(count - power * count / 100);
    // Written as a negation so that a NaN cost also ends up as 0; a power of 100 or more lands
    // here too.
    if (!(cost > 0)) return 0;
    // A negative power would raise the price, so the count caps it; the cap also keeps the cast
    // within int32_t range.
    return cost >= count ? count : static_cast<int32_t>(cost);
}

void ApplyItemEffect::execute(const std::shared_ptr<InventoryItemAsset>& item) {
    if (!item) return;
    // The checks below are independent rather than exclusive: an item can bring buffs and also be
    // a chest, a power-up or a blueprint.
    for (const std::string& name : item->buffs()) applyBuff(name);
    if (const auto powerUp = std::dynamic_pointer_cast<PowerUPAsset>(item)) firePowerUp(powerUp);
    if (const auto chest = std::dynamic_pointer_cast<ChestItemAsset>(item)) openChest(chest);
    if (const auto blueprint = std::dynamic_pointer_cast<CraftBlueprintItemAsset>(item))
        startResearch(blueprint);
}

// The buffs decide whether the buff is added; what it does here depends on the buff of
// that name being active afterwards.
void ApplyItemEffect::applyBuff(const std::string& name) {
    // Dispatched before the lookup, which relies on the request having had its chance to add the
    // buff.
    _buffRequest->dispatch(name);
    // Until the buffs are loaded the request is all that happens: no sound, pickup, piece or
    // reminder.
    if (!_buffs->loaded()) return;
    const auto& active = _buffs->buffs();
    const auto found = std::find_if(active.begin(), active.end(),
                                    [&](const std::shared_ptr<Buff>& buff) { return buff->name() == name; });
    // A buff that was not accepted has no visible effect. One of the same name that was active
    // already is found as well, so its effect runs again.
    if (found == active.end()) return;
    const auto& buff = *found;
    const std::string& type = buff->type();
    if (isEnergyType(type)) {
        _audio->startPlayEffect(EAT_SOUND);
        _generateDrop->dispatch(ENERGY_PICKUP, energyPickups(buff->power()), 0);
    } else if (type == BuffTypes::GET_PUZZLE_PIECE) {
        _audio->startPlayEffect(USE_ITEM_SOUND);
        // Asked for when a piece is due: the game maps the puzzles with the cases.
        if (!_puzzles) _puzzles = _injector->getInstance<Puzzles>();
        _puzzles->addRandomPiece(name);
    } else if (type == BuffTypes::REWARD_AFTER_COMPLETE) {
        // The reminder is due at the current time plus the duration, so a 3-hour buff is announced
        // 10,800,000 ms from now.
        if (_localNotifications)
            _localNotifications->addNotifi(
                {LocalNotificationsTypes::REWARD_AFTER_COMPLETE.name,
                 static_cast<double>(_clock->nowMs()) + buff->asset()->duration() * HOUR_MS});
        else
            platform::core::Log::info("item effect: no local notifications, the reminder of " + name +
                                      " is not scheduled");
    }
}

void ApplyItemEffect::firePowerUp(const std::shared_ptr<PowerUPAsset>& powerUp) {
    if (!_powerUPs) {
        platform::core::Log::info("item effect: no power-up list, " + powerUp->id().value_or("") +
                                  " does nothing here");
        return;
    }
    // A power-up the list does not know gives null and is passed over silently.
    if (const auto found = _powerUPs->getPowerUP(powerUp)) found->execute();
}

// Only what is not locked can come out; the rare-drop power raises the chances, and a
// guaranteed chest inside is given once.
void ApplyItemEffect::openChest(const std::shared_ptr<ChestItemAsset>& chest) {
    // A chest without a drop list gives nothing.
    if (!chest->dropAssetList()) return;
    const RandomUtils roller(*_random);
    const auto picks = roller.getDrop(
        *chest->dropAssetList(), _buffs->getPower(BuffTypes::RARE_ITEM_DROP),
        [this](const RandomUtils::Entry& entry) { return !_items->isLocked(entry->id().value_or("")); });
    for (const auto& pick : picks) _items->addItem(pick->id().value_or(""), pick->count());
}

// Nothing is taken unless every ingredient is held: taken ingredients without a research
// would be lost. The blueprint itself was spent by the use, before these checks: a check
// that fails gives it back.
void ApplyItemEffect::startResearch(const std::shared_ptr<CraftBlueprintItemAsset>& blueprint) {
    _audio->startPlayEffect(USE_ITEM_SOUND);
    const std::string blueprintId = blueprint->id().value_or("");
    const auto requirements = blueprint->requirementItemAssetList()
                                  ? blueprint->requirementItemAssetList()->getListAssetItemWithCount()
                                  : std::vector<std::shared_ptr<AssetItemWithCount>>{};
    // A full pass over the requirements before the first removal, so one that is short cannot
    // leave the others half spent.
    for (const auto& required : requirements)
        if (_items->getItemCount(required->id().value_or("")) < required->count()) {
            platform::core::Log::info("item effect: " + blueprintId + " needs " +
                                      std::to_string(required->count()) + " " + required->id().value_or("") +
                                      ", the research does not start");
            // Only a blueprint that the use spends is returned; giving back one that was never
            // taken would create a copy.
            if (blueprint->spendItemOnUse()) _items->giveBack(blueprintId);
            return;
        }
    const double discount = _buffs->getPower(BuffTypes::RESEARCH_COAST);
    for (const auto& required : requirements) {
        const std::string id = required->id().value_or("");
        // The discount applies to soft currency alone: with power 10, 200 soft cost 180, while 3
        // pieces of another ingredient still cost 3.
        _items->removeItem(id, id == SOFT ? softCost(required->count(), discount) : required->count());
    }
    _injector->getInstance<Researches>()->startCraft(blueprint);
}

}  // namespace game
