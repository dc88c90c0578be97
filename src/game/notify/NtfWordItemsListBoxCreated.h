#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomInfo;

// The room's word item list has been built.
class NtfWordItemsListBoxCreated final
    : public Ntf<NtfWordItemsListBoxCreated, std::shared_ptr<PlayRoomInfo>> {};

}  // namespace game
