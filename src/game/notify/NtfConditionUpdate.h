#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class ICondition;

// A tutorial condition has changed.
class NtfConditionUpdate final : public Ntf<NtfConditionUpdate, std::shared_ptr<ICondition>> {};

}  // namespace game
