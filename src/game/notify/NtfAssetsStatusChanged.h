#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The asset loader has started (true) or finished (false) loading.
class NtfAssetsStatusChanged final : public Ntf<NtfAssetsStatusChanged, bool> {};

}  // namespace game
