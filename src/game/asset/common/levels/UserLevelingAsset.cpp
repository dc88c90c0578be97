/*
 * Answers how much experience a level takes, from the table while it lasts and by a formula beyond
 * it.
 */
#include "game/asset/common/levels/UserLevelingAsset.h"

namespace game {

UserLevelingAsset::UserLevelingAsset(std::shared_ptr<AssetEnvironment> env, Value payload)
    : AssetItem(env, payload),
      _levels(std::make_shared<UserLevelAssetList>(env, payload)),
      _expAfterLastLevel(getFirstInt("experienceAfterLastLevel", 200)),
      _priceForOneHourCraft(getFirstInt("priceForOneHourCraft", 6)),
      _priceForOneHourDecorUpgrade(getFirstInt("priceForOneHourDecorUpgrade", 6)) {}

int32_t UserLevelingAsset::getExperience(int32_t level) const {
    const auto record = getLevelAsset(level);
    return record ? record->experience() : -1;
}

// With 10 levels in the table and a step of 200, level 11 gives 200 and level 12 gives 400. The
// cast comes before the multiplication, so the product is computed in 64 bits.
int64_t UserLevelingAsset::getExperienceForLevel(int32_t level) const {
    if (level <= levelsCount()) return getExperience(level);
    return static_cast<int64_t>(level - levelsCount()) * _expAfterLastLevel;
}

}  // namespace game
