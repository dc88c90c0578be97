/*
 * Finds a level's record by comparing names.
 */
#include "game/asset/common/levels/UserLevelAssetList.h"

#include <string>

namespace game {

// Names and records are parallel lists, so index i must mean the same entry in both. Level 7
// matches "7" but not "07".
std::shared_ptr<UserLevelAsset> UserLevelAssetList::getLevelAsset(int32_t level) const {
    const std::string name = std::to_string(level);
    const auto names = namesList();
    const auto records = list();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return std::dynamic_pointer_cast<UserLevelAsset>(records[i]);
    return nullptr;
}

}  // namespace game
