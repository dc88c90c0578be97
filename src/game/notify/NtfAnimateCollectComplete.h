#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// The collect animation of the named collection has finished.
class NtfAnimateCollectComplete final : public Ntf<NtfAnimateCollectComplete, std::string> {};

}  // namespace game
