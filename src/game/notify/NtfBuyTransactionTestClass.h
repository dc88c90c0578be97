#pragma once

#include "game/notify/Ntf.h"
#include "platform/core/Value.h"

namespace game {

// A test hook of the store's transactions; its listeners refresh their counts.
class NtfBuyTransactionTestClass final : public Ntf<NtfBuyTransactionTestClass, platform::core::Value> {};

}  // namespace game
