#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomProfile;

// A mini-game is to be opened as a room mode.
class NtfMinigameOpen final : public Ntf<NtfMinigameOpen, std::shared_ptr<PlayRoomProfile>> {};

}  // namespace game
