#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace platform::display {
class DisplayObject;
}  // namespace platform::display

namespace game {

// A room item's display object is to be shown to the player.
class NtfFindItemInRoom final
    : public Ntf<NtfFindItemInRoom, std::shared_ptr<platform::display::DisplayObject>> {};

}  // namespace game
