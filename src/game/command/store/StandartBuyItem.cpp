/*
 * Each call makes a new find-item window with the item and kind unchanged; repeated calls are not
 * merged here.
 */
#include "game/command/store/StandartBuyItem.h"

#include "game/model/windows/WindowsList.h"
#include "game/view/windows/standart/FindItemWindowView.h"

namespace game {

void StandartBuyItem::execute(const std::shared_ptr<InventoryItemAsset>& item, const std::string& kind) {
    _windowsList->addWindow(std::make_shared<FindItemWindowView>(item, kind));
}

}  // namespace game
