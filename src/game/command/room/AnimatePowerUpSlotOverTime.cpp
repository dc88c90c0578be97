/*
 * Compares the level with the one kept in RoomTimeWarningLevel and signals only a change to a
 * level above 0.
 */
#include "game/command/room/AnimatePowerUpSlotOverTime.h"

#include "game/model/powerUPs/RoomTimeWarningLevel.h"
#include "game/notify/NtfAnimatePowerUp.h"

namespace game {

void AnimatePowerUpSlotOverTime::inject(platform::mvc::Injector& in) {
    in.fill(_level, _ntfAnimate);
}

void AnimatePowerUpSlotOverTime::execute(int level) {
    if (level == _level->last) return;
    // Level 0 is stored too, so the sequence 1, 0, 1 pulses twice.
    _level->last = level;
    if (level > 0) _ntfAnimate->dispatch(OVER_TIME, true);
}

}  // namespace game
