/*
 * Supplies the factory that turns each category entry into an asset able to resolve its item names
 * through a shared item list.
 */
#include "game/asset/common/inventory/InventoryCategoryAssetList.h"

namespace game {

AssetStorage::Maker InventoryCategoryAssetList::maker(const std::shared_ptr<InventoryItemAssetList>& items) {
    // Capturing the pointer by value keeps the item list alive as long as any copy of the lookup;
    // `items` must not be null once a name is looked up.
    const InventoryCategoryAsset::ItemLookup find = [items](const std::string& name) {
        return items->getItemAsset(name);
    };
    return [find](const std::shared_ptr<AssetEnvironment>& env, const Value& entry, const Location& prefix,
                  const Arguments&) -> Record {
        return std::make_shared<InventoryCategoryAsset>(env, entry, prefix, find);
    };
}

}  // namespace game
