#pragma once

#include "game/notify/Ntf.h"

namespace game {

// A store purchase could not be applied on the game server.
class NtfPurchaseFail final : public Ntf<NtfPurchaseFail> {};

}  // namespace game
