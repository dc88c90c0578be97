#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/events/GameEventAsset.h"

namespace game {

// The timed game events ("event" of the common project file).
class GameEventsAssetList : public AssetStorage {
public:
    GameEventsAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source);

    std::shared_ptr<GameEventAsset> getGameEvent(const std::string& name) const {
        return getAs<GameEventAsset>(name);
    }
};

}  // namespace game
