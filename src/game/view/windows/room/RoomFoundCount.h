#pragma once

#include <cstdint>

namespace game {

class PlayRoomInfo;
class PlayRoomProfile;
class PlayRoomScore;

// What a room's windows show as found of all, by the mode the room is played in. N is
// the room's number of items to find (never below 1). A pair room counts pairs: N × 0.6
// (halves up) in all, less half the items still on the search list (halves up); a
// mini-game its score's own counts; any other room N in all, and the placed items that
// are no longer shown.
struct RoomFoundCount {
    int32_t found = 0;
    int32_t total = 0;

    static RoomFoundCount of(const PlayRoomProfile& profile, const PlayRoomInfo* info,
                             const PlayRoomScore* score);
};

}  // namespace game
