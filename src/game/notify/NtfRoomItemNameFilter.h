#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class IPlayRoomItemInfo;

// A room item's name is to pass the tutorial's filter.
class NtfRoomItemNameFilter final : public Ntf<NtfRoomItemNameFilter, std::shared_ptr<IPlayRoomItemInfo>> {};

}  // namespace game
