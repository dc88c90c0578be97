#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/inventory/InventoryCategory.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"

namespace game {

class ItemsContainer;

// A category over an items container of its configured items. Its property-changed
// signal never fires.
class InventoryCategoryImpl : public InventoryCategory, public IActor {
public:
    explicit InventoryCategoryImpl(std::shared_ptr<InventoryCategoryAsset> asset);

    void inject(platform::mvc::Injector& in);
    // Registers the container, which makes and registers the item objects.
    void register_() override;
    void remove() override;

    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }
    std::shared_ptr<InventoryItemIml> getItemByName(const std::string& name) const override;
    std::vector<std::shared_ptr<InventoryItemIml>> categoryItems() const override;
    std::vector<std::shared_ptr<InventoryItemIml>> itemsList() const override;
    const std::shared_ptr<InventoryCategoryAsset>& asset() const override { return _asset; }

private:
    std::shared_ptr<InventoryCategoryAsset> _asset;
    std::shared_ptr<ItemsContainer> _container;
    platform::mvc::Injector* _injector = nullptr;
    PropertyChangedSignal _propertyChanged;
};

}  // namespace game
