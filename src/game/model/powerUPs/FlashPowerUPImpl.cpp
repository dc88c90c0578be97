/*
 * Adds to the common item use an announcement carrying the record's time span, and counts the use
 * in the opened room.
 */
#include "game/model/powerUPs/FlashPowerUPImpl.h"

#include "game/asset/common/inventory/PowerUPAsset.h"
#include "game/model/room/OpenedRoom.h"
#include "game/notify/NtfFlashLightPowerUpActivated.h"

namespace game {

void FlashPowerUPImpl::inject(platform::mvc::Injector& in) {
    ItemPowerUpImpl::inject(in);
    in.fill(_openedRoom, _ntfActivated);
}

void FlashPowerUPImpl::execute() {
    ItemPowerUpImpl::execute();
    _ntfActivated->dispatch(asset()->timeSpan());
    ++_openedRoom->flashLightUseCount;
}

}  // namespace game
