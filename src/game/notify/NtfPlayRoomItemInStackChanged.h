#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomItemInfo;

// A room item's place in the search list has changed.
class NtfPlayRoomItemInStackChanged final
    : public Ntf<NtfPlayRoomItemInStackChanged, std::shared_ptr<PlayRoomItemInfo>> {};

}  // namespace game
