#pragma once

#include <memory>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/interviews/ReplicAsset.h"

namespace game {

// The lines of an interview ("replic"), in the order in which they are spoken, under the
// interview's location.
class ReplicAssetList : public AssetStorage {
public:
    ReplicAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                    const Location& location);

    // The line at that position (from 0), none past the last.
    std::shared_ptr<ReplicAsset> getReplic(size_t index) const {
        return std::dynamic_pointer_cast<ReplicAsset>(getAt(index));
    }
};

}  // namespace game
