#pragma once

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/buffs/BuffAsset.h"

namespace game {

// The buffs under `buff`; built without a source it is empty.
class BuffAssetList : public AssetStorage {
public:
    explicit BuffAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source = Value())
        : AssetStorage(env, source, "buff", kind<BuffAsset>()) {}

    std::shared_ptr<BuffAsset> getBuffAsset(const std::string& name) const { return getAs<BuffAsset>(name); }
};

}  // namespace game
