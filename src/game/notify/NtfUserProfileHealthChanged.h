#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The energy has been written: the old value and the new one.
class NtfUserProfileHealthChanged final : public Ntf<NtfUserProfileHealthChanged, int, int> {};

}  // namespace game
