#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/binding/INotifyPropertyChanged.h"

namespace game {

class InventoryCategoryAsset;
class InventoryItemIml;

// One inventory category: its configuration and its item objects in configuration order.
class InventoryCategory : public INotifyPropertyChanged {
public:
    // Throws "item with name <name> Doesnt exists" for a name the category lacks.
    virtual std::shared_ptr<InventoryItemIml> getItemByName(const std::string& name) const = 0;
    virtual std::vector<std::shared_ptr<InventoryItemIml>> categoryItems() const = 0;
    virtual std::vector<std::shared_ptr<InventoryItemIml>> itemsList() const = 0;
    virtual const std::shared_ptr<InventoryCategoryAsset>& asset() const = 0;
};

}  // namespace game
