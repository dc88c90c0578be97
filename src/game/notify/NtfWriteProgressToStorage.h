#pragma once

#include "game/notify/Ntf.h"
#include "platform/core/Value.h"

namespace game {

// The server's full progress (one member per record table, each a list of rows), to be
// written into the local tables.
class NtfWriteProgressToStorage final : public Ntf<NtfWriteProgressToStorage, platform::core::Value> {};

}  // namespace game
