#pragma once

#include <memory>

#include "game/asset/common/AssetItemWithCount.h"
#include "game/asset/common/AssetStorage.h"

namespace game {

// The items with counts under `interactItem`.
class InteractItemAssetList : public AssetStorage {
public:
    // The location is accepted and, as the data has always been read, not applied.
    InteractItemAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                          const Location& = {})
        : AssetStorage(env, source, "interactItem", kind<AssetItemWithCount>()) {}

    std::shared_ptr<AssetItemWithCount> getItem(const std::string& name) const {
        return getAs<AssetItemWithCount>(name);
    }
};

}  // namespace game
