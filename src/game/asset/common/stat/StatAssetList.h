#pragma once

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/stat/StatAsset.h"
#include "game/model/stat/Stat.h"

namespace game {

// The base values of the room statistics, under `stat`.
class StatAssetList : public AssetStorage {
public:
    StatAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
        : AssetStorage(env, source, "stat", kind<StatAsset>()) {}

    std::shared_ptr<StatAsset> getAssetByType(const Stat& stat) const {
        return getAs<StatAsset>(stat.name());
    }
};

}  // namespace game
