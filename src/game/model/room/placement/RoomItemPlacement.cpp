/*
 * Draws search items pool by pool and then adds decoys, using the one random source passed in. The
 * placement source is changed on the way: a picked name's group is removed from it, so what
 * remains at the end is the decoy stock. It therefore has to be built anew for another solution.
 */
#include "game/model/room/placement/RoomItemPlacement.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "game/asset/common/room/RoomAsset.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/model/room/placement/RoomPlacementSourceImpl.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace game {

namespace {

// The game's random source as a generator for the standard shuffle.
struct RandomBits {
    using result_type = uint32_t;
    platform::core::Random& random;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() { return static_cast<result_type>(random.range(0, max())); }
};

// "old_book_02" gives "old_book"; an entry without an underscore gives the empty name.
// RoomPlacementSourceImpl::removeSameItems cuts names by the same rule, and the two must agree.
std::string nameOf(const std::string& entry) {
    const size_t underscore = entry.rfind('_');
    return underscore == std::string::npos ? std::string() : entry.substr(0, underscore);
}

}  // namespace

std::vector<std::string> RoomItemPlacement::getSolution(RoomPlacementSourceImpl& source,
                                                        const RoomAsset& room,
                                                        const RoomSkillLevelAsset& skillLevel,
                                                        platform::core::Random& random) {
    const std::string roomId = room.id().value_or("");
    const std::vector<std::string>& disabled = skillLevel.disabledItems();
    const struct {
        std::vector<std::string> pool;
        int32_t count;
        const char* name;
    } pools[] = {{room.easyItems(), skillLevel.easyCount(), "easy"},
                 {room.mediumItems(), skillLevel.mediumCount(), "medium"},
                 {room.hardItems(), skillLevel.hardCount(), "hard"}};

    std::vector<std::string> result;
    // Shared by the three pools: a name picked as easy is passed over in medium and hard.
    std::set<std::string> taken;
    for (const auto& [pool, count, poolName] : pools) {
        std::vector<std::string> shuffled = pool;
        std::shuffle(shuffled.begin(), shuffled.end(), RandomBits{random});
        int32_t picks = 0;
        for (const std::string& entry : shuffled) {
            if (picks >= count) break;
            if (entry.empty()) continue;
            const std::string name = nameOf(entry);
            // A disabled variant is skipped without marking its name, so another variant may still
            // be picked. With a count of 2 and the order book_02, book_01, lamp_01, the picks are
            // book_02 and lamp_01.
            if (taken.count(name) || std::find(disabled.begin(), disabled.end(), entry) != disabled.end())
                continue;
            result.push_back(roomId + ":" + entry);
            source.removeSameItems(entry);
            taken.insert(name);
            ++picks;
        }
        if (picks < count)
            platform::core::trace("RoomItemPlacement: room " + roomId + " has " + std::to_string(picks) +
                                  " of " + std::to_string(count) + " " + poolName + " items to pick");
    }
    // Decoys are not checked against the disabled list here; a RoomClipContainerData scan made
    // with the same list holds no disabled entries.
    for (const std::string& entry : source.getRandomItems(random)) result.push_back(roomId + ":" + entry);
    return result;
}

}  // namespace game
