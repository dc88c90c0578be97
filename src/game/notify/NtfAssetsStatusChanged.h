#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The asset loader's status; nothing in the game sends it.
class NtfAssetsStatusChanged final : public Ntf<NtfAssetsStatusChanged, bool> {};

}  // namespace game
