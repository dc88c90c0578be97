#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/utils/extensions/actor/IService.h"
#include "platform/mvc/Injector.h"

namespace game {

class CommonAssets;
class InventoryCategory;
class InventoryCategoryAsset;
class InventoryCategoryImpl;
class InventoryItemIml;

// The inventory in object form: one category object per configured category, in order,
// and one item object per item of each. An item listed by two categories has an object in
// each; the lookup by name finds the later category's.
class Inventory : public IService {
public:
    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override;

    std::shared_ptr<InventoryItemIml> getItemForName(const std::string& id) const;
    std::vector<std::shared_ptr<InventoryCategory>> categoriesList() const;
    std::shared_ptr<InventoryCategory> getCategory(
        const std::shared_ptr<InventoryCategoryAsset>& asset) const;
    std::shared_ptr<InventoryCategory> getCategoryByName(const std::string& name) const;

private:
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<CommonAssets> _commonAssets;
    std::vector<std::shared_ptr<InventoryCategoryImpl>> _categories;
    std::map<const InventoryCategoryAsset*, std::shared_ptr<InventoryCategoryImpl>> _byAsset;
    std::unordered_map<std::string, std::shared_ptr<InventoryItemIml>> _items;
};

}  // namespace game
