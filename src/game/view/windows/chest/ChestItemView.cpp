/*
 * Ties one item to a slot clip that comes from the same source as the chest window itself.
 */
#include "game/view/windows/chest/ChestItemView.h"

#include "game/view/windows/chest/WindowChestView.h"

namespace game {

ChestItemView::ChestItemView(std::shared_ptr<InventoryItemAsset> item)
    : UIControlRenderer(WindowChestView::SOURCE, LIBRARY_ITEM), _item(std::move(item)) {}

}  // namespace game
