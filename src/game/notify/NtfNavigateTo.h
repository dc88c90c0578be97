#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// A navigation icon was chosen; the payload is its name.
class NtfNavigateTo final : public Ntf<NtfNavigateTo, std::string> {};

}  // namespace game
