#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// Asks for the buffs of the given type.
class NtfBuffRequest final : public Ntf<NtfBuffRequest, std::string> {};

}  // namespace game
