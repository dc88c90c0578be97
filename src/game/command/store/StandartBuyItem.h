#pragma once

#include <memory>
#include <string>

#include "platform/mvc/Injector.h"

namespace game {

class InventoryItemAsset;
class WindowsList;

// An item the player lacks was asked for: the find-or-buy window of the item opens, with
// the buttons of the kind.
class StandartBuyItem {
public:
    void inject(platform::mvc::Injector& in) { in.fill(_windowsList); }
    void execute(const std::shared_ptr<InventoryItemAsset>& item, const std::string& kind);

private:
    std::shared_ptr<WindowsList> _windowsList;
};

}  // namespace game
