#pragma once

#include <string>

#include "game/notify/Ntf.h"
#include "platform/display/Geometry.h"

namespace game {

// A click effect to show in the room: where, and its kind ("click" or "missclick").
class NtfAddClickEffect final : public Ntf<NtfAddClickEffect, platform::display::Point, std::string> {};

}  // namespace game
