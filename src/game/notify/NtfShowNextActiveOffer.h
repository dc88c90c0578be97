#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The next active special offer is to be shown.
class NtfShowNextActiveOffer final : public Ntf<NtfShowNextActiveOffer> {};

}  // namespace game
