#pragma once

#include <cstdint>
#include <memory>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class InventoryItemAsset;

// One cell of the exchange window's drop list: the item "snetchen_drop_item" of the
// window's pack, a clip of its own, with the item, its count and its chance (whole
// percent). A chest's cell carries neither.
class SnetchenDropItemView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "snetchen_drop_item";
    // The cell's width before its clip is in; the drop list scrolls by it.
    static constexpr float WIDTH = 142;

    SnetchenDropItemView(std::shared_ptr<InventoryItemAsset> item, int32_t count, int32_t chance);

    const std::shared_ptr<InventoryItemAsset>& asset() const { return _asset; }
    int32_t count() const { return _count; }
    int32_t chance() const { return _chance; }
    // The clip's width (its "bounds" marker's) once it is in.
    float width() override;
    void dispose() override;

private:
    std::shared_ptr<InventoryItemAsset> _asset;
    int32_t _count;
    int32_t _chance;
};

}  // namespace game
