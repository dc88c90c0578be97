#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/minigames/MinigameHexagonAsset.h"

namespace game {

// Every element of the list "minigame" of the common project file read as hexagon-game
// settings; empty without a source.
class MinigameHexagonAssetList : public AssetStorage {
public:
    MinigameHexagonAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source = Value());

    std::shared_ptr<MinigameHexagonAsset> getMinigameHexagonAsset(const std::string& name) const {
        return getAs<MinigameHexagonAsset>(name);
    }
    // None past the last.
    std::shared_ptr<MinigameHexagonAsset> getMinigameHexagonAssetAt(size_t index) const {
        return std::dynamic_pointer_cast<MinigameHexagonAsset>(getAt(index));
    }
};

}  // namespace game
