/*
 * Carries the item, count and picture address of one reward to the slot's mediator, and lets go of
 * the item on dispose.
 */
#include "game/view/windows/quest/QuestDropItemView.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/view/windows/quest/QuestWindowView.h"

namespace game {

QuestDropItemView::QuestDropItemView(std::shared_ptr<InventoryItemAsset> asset, int32_t count,
                                     std::optional<std::string> directURL)
    : UIControlView(QuestWindowView::SOURCE, LIBRARY_ITEM, true, false),
      _asset(std::move(asset)),
      _count(count),
      _directURL(std::move(directURL)) {}

void QuestDropItemView::dispose() {
    // After this asset() returns null, while the count and the address stay.
    _asset.reset();
    UIControlView::dispose();
}

}  // namespace game
