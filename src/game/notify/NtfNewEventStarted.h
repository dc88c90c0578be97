#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// A timed game event has started; the payload is its id.
class NtfNewEventStarted final : public Ntf<NtfNewEventStarted, std::string> {};

}  // namespace game
