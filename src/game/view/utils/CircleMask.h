#pragma once

#include <memory>

#include "platform/display/Shape.h"

namespace game {

// A white disc inscribed in a width × height rectangle at (x, y): the mask that makes a
// player's photo round.
std::shared_ptr<platform::display::Shape> circleMask(float x, float y, float width, float height);

}  // namespace game
