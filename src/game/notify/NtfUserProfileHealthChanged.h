#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The energy has changed: the new value and the old one.
class NtfUserProfileHealthChanged final : public Ntf<NtfUserProfileHealthChanged, int, int> {};

}  // namespace game
