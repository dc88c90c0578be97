#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomItemInfo;

// A room item was shown or hidden.
class NtfPlayRoomItemVisibleChanged final
    : public Ntf<NtfPlayRoomItemVisibleChanged, std::shared_ptr<PlayRoomItemInfo>> {};

}  // namespace game
