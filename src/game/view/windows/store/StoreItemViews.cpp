/*
 * Builds the common part of a store slot, tying a clip of the store's pack to one item and to its
 * window.
 */
#include "game/view/windows/store/StoreItemViews.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/view/windows/store/StoreWindowView.h"

namespace game {

StoreItemView::StoreItemView(const char* libraryItem, std::shared_ptr<InventoryItemAsset> item,
                             std::weak_ptr<StoreWindowView> window)
    : UIControlRenderer(StoreWindowView::SOURCE, libraryItem),
      _item(std::move(item)),
      _window(std::move(window)) {
    // Reads _item because the parameter has been moved from. The id "tea" gives "slot_tea";
    // without an item or id the name is just "slot_".
    setName("slot_" + (_item ? _item->id().value_or("") : std::string()));
}

}  // namespace game
