#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/gameLocations/GameLocationAsset.h"

namespace game {

// The locations of a case ("gameLocation" of the case's project file), under the case's
// location.
class GameLocationAssetList : public AssetStorage {
public:
    GameLocationAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                          const Location& location);

    std::shared_ptr<GameLocationAsset> getGameLocation(const std::string& name) const {
        return getAs<GameLocationAsset>(name);
    }
};

}  // namespace game
