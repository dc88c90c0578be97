/*
 * Sets the window up on its pack and stores the item, the kind and the shop flag, which stay fixed
 * for the view's life.
 */
#include "game/view/windows/standart/FindItemWindowView.h"

#include "game/view/windows/WindowDisplayParams.h"

namespace game {

FindItemWindowView::FindItemWindowView(std::shared_ptr<InventoryItemAsset> asset, std::string singleButton,
                                       bool withoutShop)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(true)),
      _asset(std::move(asset)),
      _type(std::move(singleButton)),
      _withoutShop(withoutShop) {}

}  // namespace game
