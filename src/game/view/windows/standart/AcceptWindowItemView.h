#pragma once

#include <cstdint>
#include <memory>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class InventoryItemAsset;

// One item slot of the accept dialog: the item "item_slot" of the dialog's pack, loaded in
// the background, a clip of its own. It takes a fixed place of 190 × 180 in the row.
class AcceptWindowItemView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "item_slot";
    static constexpr float SLOT_WIDTH = 190;
    static constexpr float SLOT_HEIGHT = 180;

    AcceptWindowItemView(std::shared_ptr<InventoryItemAsset> asset, int32_t count = 0, bool showName = false);

    const std::shared_ptr<InventoryItemAsset>& asset() const { return _asset; }
    int32_t count() const { return _count; }
    bool showName() const { return _showName; }

    float width() override { return SLOT_WIDTH; }
    float height() override { return SLOT_HEIGHT; }

private:
    std::shared_ptr<InventoryItemAsset> _asset;
    int32_t _count;
    bool _showName;
};

}  // namespace game
