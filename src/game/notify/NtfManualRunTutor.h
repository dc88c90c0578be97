#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// Runs the named tutorial by hand.
class NtfManualRunTutor final : public Ntf<NtfManualRunTutor, std::string> {};

}  // namespace game
