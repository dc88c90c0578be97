#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomProfile;

// A room was chosen on the map: open it when it may be opened.
class NtfMapRoomSelected final : public Ntf<NtfMapRoomSelected, std::shared_ptr<PlayRoomProfile>> {};

}  // namespace game
