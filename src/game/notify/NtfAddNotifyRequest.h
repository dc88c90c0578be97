#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The moment to ask the player for the notification permission may have come.
class NtfAddNotifyRequest final : public Ntf<NtfAddNotifyRequest> {};

}  // namespace game
