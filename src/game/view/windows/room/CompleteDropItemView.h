#pragma once

#include <cstdint>
#include <memory>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class InventoryItemAsset;

// One entry of the result window's drop row: the item "drop_item" of the window's pack,
// a clip of its own, with the item's picture and the count received. The row lays it
// out by a fixed size.
class CompleteDropItemView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "drop_item";
    static constexpr float WIDTH = 85;
    static constexpr float HEIGHT = 89;

    CompleteDropItemView(std::shared_ptr<InventoryItemAsset> asset, int32_t count = 1);

    const std::shared_ptr<InventoryItemAsset>& asset() const { return _asset; }
    int32_t count() const { return _count; }

    float width() override { return WIDTH; }
    float height() override { return HEIGHT; }

    void dispose() override;

private:
    std::shared_ptr<InventoryItemAsset> _asset;
    int32_t _count;
};

}  // namespace game
