#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class InventoryItemAsset;

// One reward slot of the quest window: the item "drop_item" of the window's pack, a clip
// of its own, 100 wide in the row. It shows an item of the catalogue, or without one the
// picture at `directURL`, with a count.
class QuestDropItemView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "drop_item";
    static constexpr float WIDTH = 100;

    QuestDropItemView(std::shared_ptr<InventoryItemAsset> asset, int32_t count,
                      std::optional<std::string> directURL = std::nullopt);

    const std::shared_ptr<InventoryItemAsset>& asset() const { return _asset; }
    int32_t count() const { return _count; }
    const std::optional<std::string>& directURL() const { return _directURL; }
    float width() override { return WIDTH; }
    void dispose() override;

private:
    std::shared_ptr<InventoryItemAsset> _asset;
    int32_t _count;
    std::optional<std::string> _directURL;
};

}  // namespace game
