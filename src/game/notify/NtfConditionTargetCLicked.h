#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// The target of a tutorial condition, by name, was tapped.
class NtfConditionTargetCLicked final : public Ntf<NtfConditionTargetCLicked, std::string> {};

}  // namespace game
