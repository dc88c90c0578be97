#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

// The plain container.
class Sprite : public DisplayObjectContainer {};

}  // namespace platform::display
