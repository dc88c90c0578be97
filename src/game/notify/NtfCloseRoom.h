#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The room being played is to be closed.
class NtfCloseRoom final : public Ntf<NtfCloseRoom> {};

}  // namespace game
