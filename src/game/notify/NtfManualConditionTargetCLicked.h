#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// The target of a manual tutorial condition, by name, was tapped.
class NtfManualConditionTargetCLicked final : public Ntf<NtfManualConditionTargetCLicked, std::string> {};

}  // namespace game
