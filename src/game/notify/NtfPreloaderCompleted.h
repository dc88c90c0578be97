#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The preloader has finished (sent once).
class NtfPreloaderCompleted final : public Ntf<NtfPreloaderCompleted> {};

}  // namespace game
