/*
 * Turns a use into a notification that carries the bonus seconds, and counts the use on the opened
 * room. The seconds are read from the record at each use.
 */
#include "game/model/powerUPs/TimePowerUPImpl.h"

#include "game/asset/common/inventory/PowerUPAsset.h"
#include "game/asset/common/stat/StatModifierAsset.h"
#include "game/model/room/OpenedRoom.h"
#include "game/notify/NtfOverTimePowerUPActivated.h"
#include "platform/core/Log.h"

namespace game {

void TimePowerUPImpl::inject(platform::mvc::Injector& in) {
    ItemPowerUpImpl::inject(in);
    in.fill(_openedRoom, _ntfActivated);
}

double TimePowerUPImpl::bonusTime() const {
    const auto& modifiers = asset()->statModifiersAssetList();
    // Only the first modifier counts: values 30 and 10 give 30, not 40.
    const auto first = modifiers && modifiers->size() ? modifiers->getStatModifierAssetAt(0) : nullptr;
    return first ? first->value() : 0;
}

void TimePowerUPImpl::execute() {
    ItemPowerUpImpl::execute();
    // Only warns: the use still dispatches, with 0 seconds, and is still counted.
    if (!asset()->statModifiersAssetList() || !asset()->statModifiersAssetList()->size())
        platform::core::Log::warning("power-up: " + asset()->powerUPType().name() +
                                     " has no stat modifier and adds no time");
    _ntfActivated->dispatch(bonusTime());
    ++_openedRoom->overTimeUseCount;
}

}  // namespace game
