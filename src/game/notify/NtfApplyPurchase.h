#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PendingPurchases;

// The payments adapter's pending purchases (the list itself), to be reported to the game server.
class NtfApplyPurchase final : public Ntf<NtfApplyPurchase, std::shared_ptr<PendingPurchases>> {};

}  // namespace game
