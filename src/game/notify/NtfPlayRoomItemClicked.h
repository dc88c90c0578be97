#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class IPlayRoomItemInfo;

// A room item was tapped.
class NtfPlayRoomItemClicked final : public Ntf<NtfPlayRoomItemClicked, std::shared_ptr<IPlayRoomItemInfo>> {
};

}  // namespace game
