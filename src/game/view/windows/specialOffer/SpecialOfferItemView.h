#pragma once

#include <cstdint>
#include <memory>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class InventoryItemAsset;

// One content slot of the offer window: the clip "pack_item" of the window's pack
// ("item_image", "count", "bounds") with the item's record and how many of it the chest
// gives. It takes a fixed place in the row.
class SpecialOfferItemView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "pack_item";
    static constexpr float WIDTH = 170;
    static constexpr float HEIGHT = 130;

    SpecialOfferItemView(std::shared_ptr<InventoryItemAsset> asset, int32_t count = 0);

    const std::shared_ptr<InventoryItemAsset>& asset() const { return _asset; }
    int32_t count() const { return _count; }
    float width() override { return WIDTH; }
    float height() override { return HEIGHT; }

private:
    std::shared_ptr<InventoryItemAsset> _asset;
    int32_t _count;
};

}  // namespace game
