/*
 * Reads the comfort levels of the player's room and finds a level by id, by position or by an
 * amount of comfort. The lookups lean on the list order: nothing here sorts the entries or
 * compares their ids.
 */
#include "game/asset/common/playerRoom/ComfortLevelAsset.h"

#include <string>

#include "game/asset/common/AssetValues.h"
#include "game/asset/common/DurationUnits.h"

namespace game {

ComfortLevelAsset::ComfortLevelAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                     const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _comfortCount(getFirstInt("comfortCount")),
      _coffeeEnergy(getFirstInt("coffeeEnergy", 100)),
      _coffeeTimer(DurationUnits::wholeMilliseconds(getFirstNum("coffeeTimer", 5), AssetValues::MINUTE_MS)) {}

std::shared_ptr<ComfortLevelAsset> ComfortLevelsList::getLevelAsset(int32_t level) const {
    return getAs<ComfortLevelAsset>(std::to_string(level));
}

std::shared_ptr<ComfortLevelAsset> ComfortLevelsList::getMaxLevel() const {
    // The last entry is taken as the highest level without comparing, and the empty test keeps
    // size() - 1 from going below zero.
    return empty() ? nullptr : std::dynamic_pointer_cast<ComfortLevelAsset>(getAt(size() - 1));
}

int32_t ComfortLevelsList::levelForComfort(int64_t comfort) const {
    int32_t level = 1;
    const auto levels = list();
    // Comfort past the last bound stays at the last level: there is no level above it.
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        const auto asset = std::dynamic_pointer_cast<ComfortLevelAsset>(levels[i]);
        // A comfort equal to the bound still belongs to the level: with bounds 10, 20 and 30,
        // comfort 20 gives level 2, 21 gives 3, and 50 also gives 3.
        if (!asset || asset->comfortCount() >= comfort) break;
        ++level;
    }
    // This is a position counted from 1, while getLevelAsset looks up an id, so the two agree only
    // when the ids run 1, 2, 3 in list order. An empty list gives 1.
    return level;
}

}  // namespace game
