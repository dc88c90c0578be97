#pragma once

#include "game/notify/Ntf.h"
#include "platform/core/Value.h"

namespace game {

// The server holds another progress: which one to keep. The choice data: `reason`,
// `progress` (`level`, `sinceLastOnline`), `confirm_key` and, from session start, `sync_token`.
class NtfSelectAccount final : public Ntf<NtfSelectAccount, platform::core::Value> {};

}  // namespace game
