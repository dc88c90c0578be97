/*
 * Wraps one category configuration around an items container and forwards every lookup and listing
 * to it. The container is built at construction but holds no item objects until register_ has run,
 * and inject must come before that, because register_ passes the injector stored there on to the
 * container.
 */
#include "game/model/inventory/InventoryCategoryImpl.h"

#include "game/asset/common/inventory/InventoryCategoryAsset.h"
#include "game/model/inventory/ItemsContainer.h"

namespace game {

InventoryCategoryImpl::InventoryCategoryImpl(std::shared_ptr<InventoryCategoryAsset> asset)
    : _asset(std::move(asset)), _container(std::make_shared<ItemsContainer>(_asset->items())) {}

void InventoryCategoryImpl::inject(platform::mvc::Injector& in) {
    _injector = &in;
}

void InventoryCategoryImpl::register_() {
    _injector->injectInto(_container);
    _container->register_();
}

void InventoryCategoryImpl::remove() {
    _container->remove();
}

std::shared_ptr<InventoryItemIml> InventoryCategoryImpl::getItemByName(const std::string& name) const {
    return _container->getItemByName(name);
}

std::vector<std::shared_ptr<InventoryItemIml>> InventoryCategoryImpl::categoryItems() const {
    return _container->itemsList();
}

std::vector<std::shared_ptr<InventoryItemIml>> InventoryCategoryImpl::itemsList() const {
    return _container->itemsList();
}

}  // namespace game
