/*
 * Combines triggers by logical and, connecting the initial ones in the constructor.
 */
#include "game/utils/trigger/TriggerAndEmitter.h"

#include <algorithm>

namespace game {

TriggerAndEmitter::TriggerAndEmitter(const std::vector<std::shared_ptr<ITrigger>>& triggers) {
    connectAll(triggers);
}

bool TriggerAndEmitter::combine(const std::vector<std::shared_ptr<ITrigger>>& triggers) const {
    // all_of gives true for an empty range, hence the separate check.
    return !triggers.empty() &&
           std::all_of(triggers.begin(), triggers.end(), [](const auto& t) { return t->triggerValue(); });
}

}  // namespace game
