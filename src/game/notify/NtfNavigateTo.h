#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// Goes to the named place of the player room.
class NtfNavigateTo final : public Ntf<NtfNavigateTo, std::string> {};

}  // namespace game
