#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// The named collection has been completed.
class NtfCollectionCompleted final : public Ntf<NtfCollectionCompleted, std::string> {};

}  // namespace game
