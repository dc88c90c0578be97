#pragma once

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/levels/UserLevelAsset.h"

namespace game {

// The level table under `userLevel`, found by level number.
class UserLevelAssetList : public AssetStorage {
public:
    UserLevelAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
        : AssetStorage(env, source, "userLevel", kind<UserLevelAsset>()) {}

    // The record named with the level number (by name, not by position), or none.
    std::shared_ptr<UserLevelAsset> getLevelAsset(int32_t level) const;
};

}  // namespace game
