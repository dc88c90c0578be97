#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The packs to download need more free space than the device has: the size in bytes.
class NtfNeedMoreSpace final : public Ntf<NtfNeedMoreSpace, double> {};

}  // namespace game
