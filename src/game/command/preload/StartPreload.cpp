/*
 * Calls load() on the injected strategy, which inject() must fill first.
 */
#include "game/command/preload/StartPreload.h"

namespace game {

void StartPreload::execute() {
    _strategy->load();
}

}  // namespace game
