#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// The target of a tutorial, by id, was pressed during a manual run.
class NtfManualConditionTargetCLicked final : public Ntf<NtfManualConditionTargetCLicked, std::string> {};

}  // namespace game
