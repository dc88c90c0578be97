/*
 * Turns an alignment into a start offset: half the spare room for the middle, all of it for the
 * far edge, otherwise 0.
 */
#include "platform/controls/AlignMath.h"

namespace platform::controls {

float alignedOffset(HorizontalAlign align, float room, float own) {
    switch (align) {
        case HorizontalAlign::Center:
            // Own size 40 in room 100 gives 30; 140 in 100 gives -20, overflowing both sides
            // equally.
            return (room - own) / 2;
        case HorizontalAlign::Right:
            return room - own;
        default:
            return 0;
    }
}

float alignedOffset(VerticalAlign align, float room, float own) {
    switch (align) {
        case VerticalAlign::Middle:
            return (room - own) / 2;
        case VerticalAlign::Bottom:
            return room - own;
        default:
            return 0;
    }
}

}  // namespace platform::controls
