/*
 * Builds the inventory from the common assets and indexes it by category asset and by item name.
 * inject() has to run before register_(), which uses both the injector and the assets. The lookups
 * answer null for what they don't know, as they do for everything when there is no inventory
 * asset.
 */
#include "game/model/inventory/Inventory.h"

#include <algorithm>

#include "game/asset/common/inventory/InventoryAsset.h"
#include "game/asset/common/inventory/InventoryCategoryAsset.h"
#include "game/asset/common/inventory/InventoryCategoryAssetList.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/inventory/InventoryCategoryImpl.h"
#include "game/model/inventory/InventoryItemIml.h"

namespace game {

void Inventory::inject(platform::mvc::Injector& in) {
    // Only the address is kept, so the injector must still be alive when register_() runs.
    _injector = &in;
    in.fill(_commonAssets);
}

void Inventory::register_() {
    const auto inventory = _commonAssets->inventoryAsset();
    if (!inventory) return;
    for (const auto& entry : inventory->inventoryCategoryList()->list()) {
        const auto asset = std::dynamic_pointer_cast<InventoryCategoryAsset>(entry);
        if (!asset) continue;
        const auto category = std::make_shared<InventoryCategoryImpl>(asset);
        _injector->injectInto(category);
        category->register_();
        _categories.push_back(category);
        _byAsset[asset.get()] = category;
        // All categories share this map: if two items have the same name, the one registered later
        // is found.
        for (const auto& item : category->itemsList()) _items[item->name()] = item;
    }
}

void Inventory::remove() {
    // Iterates over a copy, since the loop erases from _categories. Each category leaves both
    // category lookups before its own remove() runs, while items can still be found by name until
    // the end.
    const auto categories = _categories;
    for (const auto& category : categories) {
        _categories.erase(std::find(_categories.begin(), _categories.end(), category));
        _byAsset.erase(category->asset().get());
        category->remove();
    }
    _items.clear();
}

std::shared_ptr<InventoryItemIml> Inventory::getItemForName(const std::string& id) const {
    const auto found = _items.find(id);
    return found == _items.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<InventoryCategory>> Inventory::categoriesList() const {
    return {_categories.begin(), _categories.end()};
}

std::shared_ptr<InventoryCategory> Inventory::getCategory(
    const std::shared_ptr<InventoryCategoryAsset>& asset) const {
    // The key is the asset's address, so another asset object with the same id finds nothing here.
    const auto found = _byAsset.find(asset.get());
    return found == _byAsset.end() ? nullptr : found->second;
}

std::shared_ptr<InventoryCategory> Inventory::getCategoryByName(const std::string& name) const {
    for (const auto& category : _categories)
        if (category->asset()->id() == name) return category;
    return nullptr;
}

}  // namespace game
