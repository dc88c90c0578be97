#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace platform::display {
class DisplayObject;
}  // namespace platform::display

namespace game {

// The map is to scroll to the display object.
class NtfScrollToMapViewItemRequested final
    : public Ntf<NtfScrollToMapViewItemRequested, std::shared_ptr<platform::display::DisplayObject>> {};

}  // namespace game
