#pragma once

#include "game/notify/Ntf.h"
#include "platform/core/Value.h"

namespace game {

// A test transaction of the store (a list of items).
class NtfBuyTransactionTestClass final : public Ntf<NtfBuyTransactionTestClass, platform::core::Value> {};

}  // namespace game
