/*
 * Prefers the restart mapped in the injector, and otherwise wraps the game root's static call in a
 * new function.
 */
#include "game/model/HardRestart.h"

#include "game/model/NativeRoot.h"

namespace game {

std::shared_ptr<HardRestart> hardRestartOf(platform::mvc::Injector& in) {
    if (in.hasMapping<HardRestart>(HARD_RESTART)) return in.getInstance<HardRestart>(HARD_RESTART);
    return std::make_shared<HardRestart>([] { NativeRoot::applicationHardRestart(); });
}

}  // namespace game
