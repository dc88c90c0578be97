#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The show-me-how pointer is to be disposed of.
class NtfRequestToDisposeShowMeHow final : public Ntf<NtfRequestToDisposeShowMeHow> {};

}  // namespace game
