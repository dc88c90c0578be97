#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// The named collection has all its items.
class NtfCollectionReady final : public Ntf<NtfCollectionReady, std::string> {};

}  // namespace game
