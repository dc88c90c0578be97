#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class Suspended;

// The room is suspended; the handle is released when the overlay has played.
class NtfPlayRoomSuspended final : public Ntf<NtfPlayRoomSuspended, std::shared_ptr<Suspended>> {};

}  // namespace game
