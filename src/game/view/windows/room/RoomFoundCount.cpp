/*
 * Works out the found and total numbers by choosing one counting rule from the room's mode.
 */
#include "game/view/windows/room/RoomFoundCount.h"

#include <algorithm>
#include <cmath>

#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/room/RoomGameModeType.h"

namespace game {

RoomFoundCount RoomFoundCount::of(const PlayRoomProfile& profile, const PlayRoomInfo* info,
                                  const PlayRoomScore* score) {
    // The mode in the room's info wins; the profile's mode serves when there is no info or it has
    // none.
    const RoomGameModeType& mode = info && info->mode() ? *info->mode() : profile.gameMode();
    const int32_t n = std::max(1, profile.numItemsToSearch());
    if (mode.isMinigame())
        return score ? RoomFoundCount{score->minigameItemsFound, score->minigameItemsAll} : RoomFoundCount{};
    // Modes are compared by address, so this matches only the shared PAIR object, not an equal
    // copy.
    if (&mode == &RoomGameModeType::PAIR) {
        // With n = 12 the total is floor(7.2 + 0.5) = 7; with 5 items still listed, (5 + 1) / 2 =
        // 3 pairs remain, so 4 of 7 are found.
        const auto total = static_cast<int32_t>(std::floor(n * 0.6 + 0.5));
        const auto listed = info ? static_cast<int32_t>(info->availableItems().size()) : 0;
        return {total - (listed + 1) / 2, total};
    }
    if (score) return {score->collectedItems(), n};
    const auto shown = info ? static_cast<int32_t>(info->items().size() - info->visibleItems().size()) : 0;
    return {shown, n};
}

}  // namespace game
