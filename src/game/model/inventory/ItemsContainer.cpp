/*
 * Makes the item objects in register_, not in the constructor, and keeps them in a list in
 * configuration order and in a map by name. inject must come first, since each new item is
 * injected before it is registered.
 */
#include "game/model/inventory/ItemsContainer.h"

#include "game/model/inventory/InventoryItemIml.h"
#include "platform/core/Error.h"

namespace game {

ItemsContainer::ItemsContainer(Assets assets, Factory factory)
    : _assets(std::move(assets)), _factory(std::move(factory)) {}

ItemsContainer::Factory ItemsContainer::plainItems() {
    return [](const std::shared_ptr<InventoryItemAsset>& asset) {
        return std::make_shared<InventoryItemIml>(asset);
    };
}

void ItemsContainer::inject(platform::mvc::Injector& in) {
    _injector = &in;
}

void ItemsContainer::register_() {
    for (const auto& asset : _assets) {
        auto item = _factory(asset);
        _items.push_back(item);
        // A second item of the same name replaces the first here, though both stay in the list.
        _byName[item->name()] = item;
        _injector->injectInto(item);
        item->register_();
    }
}

void ItemsContainer::remove() {
    // Emptied first, so that lookups made during the removals find no item.
    const auto items = std::exchange(_items, {});
    _byName.clear();
    for (const auto& item : items) item->remove();
}

std::shared_ptr<InventoryItemIml> ItemsContainer::getItemByName(const std::string& name) const {
    auto item = getItem(name);
    if (!item) throw platform::core::Error("item with name " + name + " Doesnt exists");
    return item;
}

std::shared_ptr<InventoryItemIml> ItemsContainer::getItem(const std::string& name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

}  // namespace game
