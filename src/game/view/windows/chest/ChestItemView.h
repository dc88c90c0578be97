#pragma once

#include <memory>

#include "game/view/utils/UIControlRenderer.h"

namespace game {

class InventoryItemAsset;

// One item a chest may give: the clip "chest_slot" of the chest window's pack.
class ChestItemView : public UIControlRenderer {
public:
    static constexpr const char* LIBRARY_ITEM = "chest_slot";

    explicit ChestItemView(std::shared_ptr<InventoryItemAsset> item);

    const std::shared_ptr<InventoryItemAsset>& item() const { return _item; }

private:
    std::shared_ptr<InventoryItemAsset> _item;
};

}  // namespace game
