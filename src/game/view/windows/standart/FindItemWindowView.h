#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

class InventoryItemAsset;

// The pop-up that offers a missing item two ways: buy it (at once, or in the store at its
// section) or find it. The kind keeps one button only: BUY_ITEM the buy button, FIND_ITEM
// the find button; any other kind shows both.
class FindItemWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_find_buy.zip";
    static constexpr const char* BUY_ITEM = "buy";
    static constexpr const char* FIND_ITEM = "find";

    explicit FindItemWindowView(std::shared_ptr<InventoryItemAsset> asset, std::string singleButton = "",
                                bool withoutShop = false);

    const std::shared_ptr<InventoryItemAsset>& asset() const { return _asset; }
    const std::string& type() const { return _type; }
    bool withoutShop() const { return _withoutShop; }

private:
    const std::shared_ptr<InventoryItemAsset> _asset;
    const std::string _type;
    const bool _withoutShop;
};

}  // namespace game
