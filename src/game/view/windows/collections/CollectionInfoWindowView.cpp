/*
 * Stores the item and the type string from which the mediator chooses the controls, and names the
 * window's pack.
 */
#include "game/view/windows/collections/CollectionInfoWindowView.h"

#include "game/view/windows/WindowDisplayParams.h"

namespace game {

CollectionInfoWindowView::CollectionInfoWindowView(std::shared_ptr<InventoryItemAsset> asset,
                                                   std::string type)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(true)),
      _asset(std::move(asset)),
      _type(std::move(type)) {}

}  // namespace game
