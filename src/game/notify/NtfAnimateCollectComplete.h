#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// A completed collection's animation has handed its window on; the payload is the collection's id.
class NtfAnimateCollectComplete final : public Ntf<NtfAnimateCollectComplete, std::string> {};

}  // namespace game
