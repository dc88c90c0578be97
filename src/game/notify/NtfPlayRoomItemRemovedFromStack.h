#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomItemInfo;

// A found item's removal effect has ended.
class NtfPlayRoomItemRemovedFromStack final
    : public Ntf<NtfPlayRoomItemRemovedFromStack, std::shared_ptr<PlayRoomItemInfo>> {};

}  // namespace game
