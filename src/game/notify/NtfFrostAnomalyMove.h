#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The frost anomaly moves on.
class NtfFrostAnomalyMove final : public Ntf<NtfFrostAnomalyMove> {};

}  // namespace game
