#pragma once

#include "game/notify/Ntf.h"

namespace game {

// Completes a collection; nothing in the game sends or hears it.
class NtfCompleteCollection final : public Ntf<NtfCompleteCollection> {};

}  // namespace game
