#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomItemInfo;

// A room item left the list of items to find.
class NtfPlayRoomItemRemovedFromStack final
    : public Ntf<NtfPlayRoomItemRemovedFromStack, std::shared_ptr<PlayRoomItemInfo>> {};

}  // namespace game
