/*
 * Loads items and categories from one payload and filters the items by type.
 */
#include "game/asset/common/inventory/InventoryAsset.h"

namespace game {

// The parameters are copied into the base because both lists still need them. `_items` must stay
// declared before `_categories`, which receives it.
InventoryAsset::InventoryAsset(std::shared_ptr<AssetEnvironment> env, Value payload)
    : AssetItem(env, payload),
      _items(std::make_shared<InventoryItemAssetList>(env, payload)),
      _categories(std::make_shared<InventoryCategoryAssetList>(env, payload, _items)) {}

std::vector<std::shared_ptr<InventoryItemAsset>> InventoryAsset::getItemAssetsByType(
    const std::string& type) const {
    std::vector<std::shared_ptr<InventoryItemAsset>> out;
    for (const auto& record : _items->list())
        if (auto item = std::dynamic_pointer_cast<InventoryItemAsset>(record); item && item->type() == type)
            out.push_back(std::move(item));
    return out;
}

}  // namespace game
