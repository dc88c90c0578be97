#pragma once

#include <cstdint>
#include <memory>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class InventoryItemAsset;

// One reward slot of the location-unlocked window: the item "drop_item" of the window's
// pack, a clip of its own, 100 wide in the row, with the item and its count.
class LocationUnlockRewardView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "drop_item";
    static constexpr float WIDTH = 100;

    LocationUnlockRewardView(std::shared_ptr<InventoryItemAsset> asset, int32_t count);

    const std::shared_ptr<InventoryItemAsset>& asset() const { return _asset; }
    int32_t count() const { return _count; }

    float width() override { return WIDTH; }

    void dispose() override;

private:
    std::shared_ptr<InventoryItemAsset> _asset;
    int32_t _count;
};

}  // namespace game
