/*
 * Combines triggers by logical or. any_of gives false for an empty range, so no separate check is
 * needed.
 */
#include "game/utils/trigger/TriggerOrEmitter.h"

#include <algorithm>

namespace game {

TriggerOrEmitter::TriggerOrEmitter(const std::vector<std::shared_ptr<ITrigger>>& triggers) {
    connectAll(triggers);
}

bool TriggerOrEmitter::combine(const std::vector<std::shared_ptr<ITrigger>>& triggers) const {
    return std::any_of(triggers.begin(), triggers.end(), [](const auto& t) { return t->triggerValue(); });
}

}  // namespace game
