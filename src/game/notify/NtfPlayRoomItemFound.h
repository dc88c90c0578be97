#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class IPlayRoomItemInfo;

// A room item was found.
class NtfPlayRoomItemFound final : public Ntf<NtfPlayRoomItemFound, std::shared_ptr<IPlayRoomItemInfo>> {};

}  // namespace game
