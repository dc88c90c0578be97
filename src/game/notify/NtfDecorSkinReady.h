#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The decor pieces' pictures have loaded.
class NtfDecorSkinReady final : public Ntf<NtfDecorSkinReady> {};

}  // namespace game
