#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The loading's progress: a total and a progress value.
class NtfAssetsLoadProgress final : public Ntf<NtfAssetsLoadProgress, double, double> {};

}  // namespace game
