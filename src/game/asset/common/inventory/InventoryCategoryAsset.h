#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"

namespace game {

// An inventory category: a title, an icon and its items in order. A name that the
// item list lacks is kept as a bare item holding only that name.
class InventoryCategoryAsset : public AssetItem {
public:
    // Finds an item by name, or none.
    using ItemLookup = std::function<std::shared_ptr<InventoryItemAsset>(const std::string&)>;

    InventoryCategoryAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                           const Location& locationPrefix, const ItemLookup& findItem);

    const std::optional<std::string>& displayName() const { return _displayName; }
    std::vector<std::shared_ptr<InventoryItemAsset>> items() const { return _items; }
    const std::string& imgSource() const { return _imgSource; }

private:
    std::optional<std::string> _displayName;
    std::vector<std::shared_ptr<InventoryItemAsset>> _items;
    std::string _imgSource;
};

}  // namespace game
