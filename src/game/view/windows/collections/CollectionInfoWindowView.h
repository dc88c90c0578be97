#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

class InventoryItemAsset;

// The info window of one item of a collection or of an activator: a pop-up that may show
// over every location.
class CollectionInfoWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_collection_info.zip";
    static constexpr const char* COLLECTION_ITEM = "collection";
    static constexpr const char* ACTIVATOR_ITEM = "activator";

    explicit CollectionInfoWindowView(std::shared_ptr<InventoryItemAsset> asset, std::string type = "");

    const std::shared_ptr<InventoryItemAsset>& asset() const { return _asset; }
    // COLLECTION_ITEM, ACTIVATOR_ITEM or "".
    const std::string& type() const { return _type; }

private:
    const std::shared_ptr<InventoryItemAsset> _asset;
    const std::string _type;
};

}  // namespace game
