#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/gameLocations/TownAsset.h"

namespace game {

// The towns ("town" of the common project file); the map screens use the first.
class TownAssetStorage : public AssetStorage {
public:
    TownAssetStorage(const std::shared_ptr<AssetEnvironment>& env, const Value& source);

    std::shared_ptr<TownAsset> getTown(const std::string& name) const { return getAs<TownAsset>(name); }
    // None when the file names no town.
    std::shared_ptr<TownAsset> firstTown() const { return std::dynamic_pointer_cast<TownAsset>(first()); }
};

}  // namespace game
