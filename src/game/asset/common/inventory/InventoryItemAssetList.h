#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"

namespace game {

// The items under `item`; each entry's own `type` member picks its kind, and a
// power-up's `name` picks the power-up kind.
class InventoryItemAssetList : public AssetStorage {
public:
    InventoryItemAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                           const Location& locationPrefix = {})
        : AssetStorage(env, source, "item", maker(), locationPrefix) {}

    std::shared_ptr<InventoryItemAsset> getItemAsset(const std::string& name) const {
        return getAs<InventoryItemAsset>(name);
    }

    static Maker maker();
};

}  // namespace game
