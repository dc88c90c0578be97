/*
 * Compares the injected UserHealth with its maximum and resets it only when below; the level
 * argument is ignored.
 */
#include "game/command/ResetEnergy.h"

#include "game/model/profile/UserHealth.h"

namespace game {

void ResetEnergy::inject(platform::mvc::Injector& in) {
    in.fill(_health);
}

void ResetEnergy::execute(const std::shared_ptr<UserLevel>&) {
    if (_health->health() < _health->healthMax()) _health->resetToMaxHealth();
}

}  // namespace game
