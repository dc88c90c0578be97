#pragma once

#include "game/notify/Ntf.h"
#include "platform/core/Value.h"

namespace game {

// Claims the server issued ("@pk", `item_id`, `amount` each), to be granted.
class NtfAddClaims final : public Ntf<NtfAddClaims, platform::core::Value> {};

}  // namespace game
