#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// A test hook carrying a text; nothing in the game sends or hears it.
class NtfTesting final : public Ntf<NtfTesting, std::string> {};

}  // namespace game
