#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/inventory/InventoryCategoryAsset.h"
#include "game/asset/common/inventory/InventoryItemAssetList.h"

namespace game {

// The inventory categories under `category`, whose items are looked up in `items`.
class InventoryCategoryAssetList : public AssetStorage {
public:
    InventoryCategoryAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                               const std::shared_ptr<InventoryItemAssetList>& items)
        : AssetStorage(env, source, "category", maker(items)) {}

    std::shared_ptr<InventoryCategoryAsset> getCategory(const std::string& name) const {
        return getAs<InventoryCategoryAsset>(name);
    }

private:
    // Category entries find their items by name in the item list, as the list stands
    // when the categories are built.
    static Maker maker(const std::shared_ptr<InventoryItemAssetList>& items);
};

}  // namespace game
