#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// Another friend's map was chosen; the payload is the friend's user id.
class NtfCurrentFriendChange final : public Ntf<NtfCurrentFriendChange, std::string> {};

}  // namespace game
