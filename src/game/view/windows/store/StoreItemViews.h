#pragma once

#include <memory>
#include <string>

#include "game/view/utils/UIControlRenderer.h"

namespace game {

class InventoryItemAsset;
class StoreWindowView;

// A slot of the store's grid: one item's clip of the store's pack, for the item's record,
// with the store window it stands in (whose ready signal the slot waits for). Scripts
// find it as "slot_" and the item's name.
class StoreItemView : public UIControlRenderer {
public:
    StoreItemView(const char* libraryItem, std::shared_ptr<InventoryItemAsset> item,
                  std::weak_ptr<StoreWindowView> window);

    const std::shared_ptr<InventoryItemAsset>& item() const { return _item; }
    std::shared_ptr<StoreWindowView> window() const { return _window.lock(); }

private:
    std::shared_ptr<InventoryItemAsset> _item;
    std::weak_ptr<StoreWindowView> _window;
};

// A slot of the shop: buys the item, or uses it when it is an inventory item the player holds.
class StoreShopItemView final : public StoreItemView {
public:
    static constexpr const char* LIBRARY_ITEM = "itemSlot_shop";

    StoreShopItemView(std::shared_ptr<InventoryItemAsset> item, std::weak_ptr<StoreWindowView> window)
        : StoreItemView(LIBRARY_ITEM, std::move(item), std::move(window)) {}
};

// A slot of the inventory: an item the player holds, its count, and its use.
class StoreInventoryItemView final : public StoreItemView {
public:
    static constexpr const char* LIBRARY_ITEM = "itemSlot_inventory";

    StoreInventoryItemView(std::shared_ptr<InventoryItemAsset> item, std::weak_ptr<StoreWindowView> window)
        : StoreItemView(LIBRARY_ITEM, std::move(item), std::move(window)) {}
};

}  // namespace game
