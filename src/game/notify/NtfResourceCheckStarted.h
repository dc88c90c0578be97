#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The start-up pack check begins.
class NtfResourceCheckStarted final : public Ntf<NtfResourceCheckStarted> {};

}  // namespace game
