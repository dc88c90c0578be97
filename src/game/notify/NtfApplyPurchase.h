#pragma once

#include "game/notify/Ntf.h"
#include "platform/core/Value.h"

namespace game {

// Pending store purchases (a list) to be sent to the game server.
class NtfApplyPurchase final : public Ntf<NtfApplyPurchase, platform::core::Value> {};

}  // namespace game
