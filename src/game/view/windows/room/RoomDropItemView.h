#pragma once

#include <memory>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class InventoryItemAsset;

// One item of the enter window's drop list: the item "drop_item" of the window's pack, a
// clip of its own, with the item's record and whether its picture may show before the
// player owns one. It takes a fixed place in the list's row.
class RoomDropItemView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "drop_item";
    static constexpr float WIDTH = 140;
    static constexpr float HEIGHT = 122;

    RoomDropItemView(std::shared_ptr<InventoryItemAsset> item, bool show = false);

    const std::shared_ptr<InventoryItemAsset>& item() const { return _item; }
    bool show() const { return _show; }

    float width() override { return WIDTH; }
    float height() override { return HEIGHT; }

private:
    std::shared_ptr<InventoryItemAsset> _item;
    bool _show;
};

}  // namespace game
