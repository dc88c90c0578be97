#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/model/inventory/IContainer.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"

namespace game {

class InventoryItemAsset;

// Makes one item object per item configuration, registers each and finds them by name.
class ItemsContainer : public IContainer, public IActor {
public:
    using Assets = std::vector<std::shared_ptr<InventoryItemAsset>>;
    // The kind of item object to make for a configuration.
    using Factory =
        std::function<std::shared_ptr<InventoryItemIml>(const std::shared_ptr<InventoryItemAsset>&)>;

    explicit ItemsContainer(Assets assets, Factory factory = plainItems());

    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override;

    std::vector<std::shared_ptr<InventoryItemIml>> itemsList() const override { return _items; }
    std::shared_ptr<InventoryItemIml> getItemByName(const std::string& name) const override;
    // The object, or none.
    std::shared_ptr<InventoryItemIml> getItem(const std::string& name) const;

    static Factory plainItems();

private:
    Assets _assets;
    Factory _factory;
    platform::mvc::Injector* _injector = nullptr;
    std::vector<std::shared_ptr<InventoryItemIml>> _items;
    std::unordered_map<std::string, std::shared_ptr<InventoryItemIml>> _byName;
};

}  // namespace game
