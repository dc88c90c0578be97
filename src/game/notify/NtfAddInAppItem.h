#pragma once

#include "game/notify/Ntf.h"
#include "platform/core/Value.h"

namespace game {

// A confirmed purchase to credit (`payment_id`, `item_id`, `amount`).
class NtfAddInAppItem final : public Ntf<NtfAddInAppItem, platform::core::Value> {};

}  // namespace game
