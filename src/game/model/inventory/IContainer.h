#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

class InventoryItemIml;

// A set of item objects, in their order and by name.
class IContainer {
public:
    virtual ~IContainer() = default;
    virtual std::vector<std::shared_ptr<InventoryItemIml>> itemsList() const = 0;
    // Throws "item with name <name> Doesnt exists" for a name the container lacks.
    virtual std::shared_ptr<InventoryItemIml> getItemByName(const std::string& name) const = 0;
};

}  // namespace game
