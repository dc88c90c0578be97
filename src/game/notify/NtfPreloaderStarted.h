#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The preload screen has been created: the asset loading may start.
class NtfPreloaderStarted final : public Ntf<NtfPreloaderStarted> {};

}  // namespace game
