#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomItemInfo;

// A room item came into the list of items to find.
class NtfPlayRoomItemInStackChanged final
    : public Ntf<NtfPlayRoomItemInStackChanged, std::shared_ptr<PlayRoomItemInfo>> {};

}  // namespace game
