#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The player room's upgrade indicator is to show (true) or hide (false).
class NtfDecorIndicatorChanged final : public Ntf<NtfDecorIndicatorChanged, bool> {};

}  // namespace game
