#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace platform::display {
class DisplayObject;
}  // namespace platform::display

namespace game {

// A thing in the room is to be brought into view.
class NtfFindItemInRoom final
    : public Ntf<NtfFindItemInRoom, std::shared_ptr<platform::display::DisplayObject>> {};

}  // namespace game
