#pragma once

#include <memory>
#include <string>

#include "game/notify/Ntf.h"
#include "platform/display/Geometry.h"

namespace platform::display {
class DisplayObject;
}  // namespace platform::display

namespace game {

// A view shows a tutorial's target: the display object, the point and where the pointer goes
// ("top" or "bottom").
class NtfShowTutorItem final : public Ntf<NtfShowTutorItem, std::shared_ptr<platform::display::DisplayObject>,
                                          platform::display::Point, std::string> {};

}  // namespace game
