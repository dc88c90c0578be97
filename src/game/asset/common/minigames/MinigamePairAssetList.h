#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/minigames/MinigamePairAsset.h"

namespace game {

// Every element of the list "minigame" of the common project file read as pair-game
// settings; empty without a source.
class MinigamePairAssetList : public AssetStorage {
public:
    MinigamePairAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source = Value());

    std::shared_ptr<MinigamePairAsset> getMinigamePairAsset(const std::string& name) const {
        return getAs<MinigamePairAsset>(name);
    }
    // None past the last.
    std::shared_ptr<MinigamePairAsset> getMinigamePairAssetAt(size_t index) const {
        return std::dynamic_pointer_cast<MinigamePairAsset>(getAt(index));
    }
};

}  // namespace game
