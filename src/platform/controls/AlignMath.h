#pragma once

#include "platform/controls/Layout.h"

namespace platform::controls {

// The offset of something of size `own` in room of size `room` under an alignment
// (justify counts as the start).
float alignedOffset(HorizontalAlign align, float room, float own);
float alignedOffset(VerticalAlign align, float room, float own);

}  // namespace platform::controls
