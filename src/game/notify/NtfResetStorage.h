#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The server rejected this device's synchronisation or its progress is to be reloaded.
class NtfResetStorage final : public Ntf<NtfResetStorage> {};

}  // namespace game
