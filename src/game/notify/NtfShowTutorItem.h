#pragma once

#include <memory>
#include <string>

#include "game/notify/Ntf.h"
#include "platform/display/Geometry.h"

namespace platform::display {
class DisplayObject;
}  // namespace platform::display

namespace game {

// A tutorial points at a display object: the object, the point and the text.
class NtfShowTutorItem final : public Ntf<NtfShowTutorItem, std::shared_ptr<platform::display::DisplayObject>,
                                          platform::display::Point, std::string> {};

}  // namespace game
