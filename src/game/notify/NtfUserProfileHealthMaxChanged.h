#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The energy's maximum has changed: the new value and the old one.
class NtfUserProfileHealthMaxChanged final : public Ntf<NtfUserProfileHealthMaxChanged, int, int> {};

}  // namespace game
