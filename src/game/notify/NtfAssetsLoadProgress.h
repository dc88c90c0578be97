#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The asset loader's progress: resources loaded and resources in all.
class NtfAssetsLoadProgress final : public Ntf<NtfAssetsLoadProgress, double, double> {};

}  // namespace game
