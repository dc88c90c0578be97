#pragma once

#include <memory>

#include "game/notify/Ntf.h"
#include "platform/display/Geometry.h"

namespace platform::display {
class TouchEvent;
}  // namespace platform::display

namespace game {

// A touch that a tutorial hit-tests: the touch event and its point.
class NtfSendGlobalTutorPoint final
    : public Ntf<NtfSendGlobalTutorPoint, std::shared_ptr<platform::display::TouchEvent>,
                 platform::display::Point> {};

}  // namespace game
