/*
 * Rejects an empty pointer at construction, because both accessors dereference the trigger without
 * a check.
 */
#include "game/utils/trigger/TriggerNot.h"

#include <stdexcept>

namespace game {

TriggerNot::TriggerNot(std::shared_ptr<ITrigger> trigger) : _trigger(std::move(trigger)) {
    if (!_trigger) throw std::invalid_argument("TriggerNot needs a trigger to negate");
}

}  // namespace game
