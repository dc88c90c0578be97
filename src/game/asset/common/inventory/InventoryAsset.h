#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/inventory/InventoryCategoryAssetList.h"
#include "game/asset/common/inventory/InventoryItemAssetList.h"

namespace game {

// The common items and the inventory's categories, read from the whole common payload.
class InventoryAsset : public AssetItem {
public:
    InventoryAsset(std::shared_ptr<AssetEnvironment> env, Value payload);

    const std::shared_ptr<InventoryItemAssetList>& inventoryItemList() const { return _items; }
    const std::shared_ptr<InventoryCategoryAssetList>& inventoryCategoryList() const { return _categories; }

    std::shared_ptr<InventoryItemAsset> getItemAsset(const std::string& name) const {
        return _items->getItemAsset(name);
    }
    // The items of the list (with the case items merged into it) of that type, in order.
    std::vector<std::shared_ptr<InventoryItemAsset>> getItemAssetsByType(const std::string& type) const;

private:
    std::shared_ptr<InventoryItemAssetList> _items;
    std::shared_ptr<InventoryCategoryAssetList> _categories;
};

}  // namespace game
