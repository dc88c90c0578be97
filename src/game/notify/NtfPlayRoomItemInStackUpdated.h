#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class IPlayRoomItemInfo;

// A room item of the list of items to find has changed.
class NtfPlayRoomItemInStackUpdated final
    : public Ntf<NtfPlayRoomItemInStackUpdated, std::shared_ptr<IPlayRoomItemInfo>> {};

}  // namespace game
