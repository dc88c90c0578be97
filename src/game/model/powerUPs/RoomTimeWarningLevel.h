#pragma once

namespace game {

// The last warning level of a room's countdown that the overtime slot has heard, kept
// from room to room for the whole run: -1 before any.
class RoomTimeWarningLevel {
public:
    int last = -1;
};

}  // namespace game
