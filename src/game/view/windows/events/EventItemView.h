#pragma once

#include <memory>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class InventoryItemAsset;

// One item of an event in the event window's row: the item "event_item" of the window's
// pack, a clip of its own. Its width in the row is the base width times its gap factor,
// so that two or three items spread over the row.
class EventItemView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "event_item";
    static constexpr float BASE_WIDTH = 130;

    EventItemView(std::shared_ptr<InventoryItemAsset> asset, float gapFactor);

    const std::shared_ptr<InventoryItemAsset>& asset() const { return _asset; }
    float gapFactor() const { return _gapFactor; }

    float width() override { return BASE_WIDTH * _gapFactor; }

    void dispose() override;

private:
    std::shared_ptr<InventoryItemAsset> _asset;
    float _gapFactor;
};

}  // namespace game
