#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// Resets the progress of the named tutorial.
class NtfResetTutorProgress final : public Ntf<NtfResetTutorProgress, std::string> {};

}  // namespace game
