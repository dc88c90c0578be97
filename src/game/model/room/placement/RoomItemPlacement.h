#pragma once

#include <string>
#include <vector>

namespace platform::core {
class Random;
}

namespace game {

class RoomAsset;
class RoomPlacementSourceImpl;
class RoomSkillLevelAsset;

// Chooses the items of a play: from the room's easy, medium and hard pools, in that
// order, as many picks as the skill level counts, at most one variant per name and none
// the level disables; then one variant of every name left as a decoy. The result is the
// container keys (room id, ":", entry), picks first. Each pool is shuffled uniformly; a
// pool short of eligible entries gives what it has, with a trace line.
class RoomItemPlacement {
public:
    static std::vector<std::string> getSolution(RoomPlacementSourceImpl& source, const RoomAsset& room,
                                                const RoomSkillLevelAsset& skillLevel,
                                                platform::core::Random& random);
};

}  // namespace game
