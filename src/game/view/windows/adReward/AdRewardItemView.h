#pragma once

#include <cstdint>
#include <memory>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class InventoryItemAsset;

// One possible content of the ad-reward chest: the item "item_slot" of the window's pack,
// a clip of its own, with the item's record and its count. It takes a fixed place in the
// row.
class AdRewardItemView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "item_slot";
    static constexpr float SIZE = 130;

    AdRewardItemView(std::shared_ptr<InventoryItemAsset> item, int32_t count);

    const std::shared_ptr<InventoryItemAsset>& item() const { return _item; }
    int32_t count() const { return _count; }

    float width() override { return SIZE; }
    float height() override { return SIZE; }

private:
    std::shared_ptr<InventoryItemAsset> _item;
    int32_t _count;
};

}  // namespace game
