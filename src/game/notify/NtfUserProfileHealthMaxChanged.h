#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The energy's maximum has changed: the old value and the new one.
class NtfUserProfileHealthMaxChanged final : public Ntf<NtfUserProfileHealthMaxChanged, int, int> {};

}  // namespace game
