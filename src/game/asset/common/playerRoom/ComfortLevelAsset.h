#pragma once

#include <memory>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/AssetStorage.h"

namespace game {

// One comfort level (star) of the player's room and what its coffee table brews.
class ComfortLevelAsset : public AssetItem {
public:
    ComfortLevelAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                      const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    // The upper bound of comfort for this level.
    int32_t comfortCount() const { return _comfortCount; }
    int32_t coffeeEnergy() const { return _coffeeEnergy; }
    // Whole milliseconds the coffee takes to brew (minutes in the data).
    int64_t coffeeTimer() const { return _coffeeTimer; }

private:
    int32_t _comfortCount;
    int32_t _coffeeEnergy;
    int64_t _coffeeTimer;
};

// The comfort levels under `comfortLevel`, in ascending order.
class ComfortLevelsList : public AssetStorage {
public:
    ComfortLevelsList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
        : AssetStorage(env, source, "comfortLevel", kind<ComfortLevelAsset>()) {}

    // The level whose id is the number's text; none when there is none.
    std::shared_ptr<ComfortLevelAsset> getLevelAsset(int32_t level) const;
    std::shared_ptr<ComfortLevelAsset> getMaxLevel() const;
    // The comfort level of a room with this much comfort: 1, and one more for each level
    // in order whose bound lies below the comfort, up to the first that does not; never
    // past the last level.
    int32_t levelForComfort(int64_t comfort) const;
};

}  // namespace game
