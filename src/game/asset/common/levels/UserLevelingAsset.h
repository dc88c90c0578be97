#pragma once

#include <memory>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/levels/UserLevelAssetList.h"

namespace game {

// The player level table and the prices of speed-ups, read from the whole common payload.
class UserLevelingAsset : public AssetItem {
public:
    UserLevelingAsset(std::shared_ptr<AssetEnvironment> env, Value payload);

    std::shared_ptr<UserLevelAsset> getLevelAsset(int32_t level) const {
        return _levels->getLevelAsset(level);
    }
    // The experience of a level in the table; -1 for a level the table lacks.
    int32_t getExperience(int32_t level) const;
    // The experience to complete any level: the table's, and past the table a step of
    // `expAfterLastLevel` more for each further level.
    int64_t getExperienceForLevel(int32_t level) const;
    int32_t levelsCount() const { return static_cast<int32_t>(_levels->size()); }
    int32_t expAfterLastLevel() const { return _expAfterLastLevel; }
    // Hard currency for one hour of research or decor upgrade left, when finished at once.
    int32_t priceForOneHourCraft() const { return _priceForOneHourCraft; }
    int32_t priceForOneHourDecorUpgrade() const { return _priceForOneHourDecorUpgrade; }

private:
    std::shared_ptr<UserLevelAssetList> _levels;
    int32_t _expAfterLastLevel;
    int32_t _priceForOneHourCraft;
    int32_t _priceForOneHourDecorUpgrade;
};

}  // namespace game
