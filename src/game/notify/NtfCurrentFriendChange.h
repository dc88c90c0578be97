#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// The friend whose map is shown has changed; the payload is the friend's id.
class NtfCurrentFriendChange final : public Ntf<NtfCurrentFriendChange, std::string> {};

}  // namespace game
