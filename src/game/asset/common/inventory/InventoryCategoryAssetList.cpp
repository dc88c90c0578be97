#include "game/asset/common/inventory/InventoryCategoryAssetList.h"

#include <unordered_map>

namespace game {

AssetStorage::Maker InventoryCategoryAssetList::maker(const InventoryItemAssetList& items) {
    auto byName = std::make_shared<std::unordered_map<std::string, std::shared_ptr<InventoryItemAsset>>>();
    const auto names = items.namesList();
    const auto records = items.list();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i]) byName->emplace(*names[i], std::dynamic_pointer_cast<InventoryItemAsset>(records[i]));
    const InventoryCategoryAsset::ItemLookup find = [byName](const std::string& name) {
        const auto it = byName->find(name);
        return it == byName->end() ? nullptr : it->second;
    };
    return [find](const std::shared_ptr<AssetEnvironment>& env, const Value& entry, const Location& prefix,
                  const Arguments&) -> Record {
        return std::make_shared<InventoryCategoryAsset>(env, entry, prefix, find);
    };
}

}  // namespace game
