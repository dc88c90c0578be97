#pragma once

#include "game/notify/Ntf.h"
#include "platform/core/Value.h"

namespace game {

// The payments adapter's pending purchases (the list itself), to be sent to the game server.
class NtfApplyPurchase final : public Ntf<NtfApplyPurchase, platform::core::Value> {};

}  // namespace game
