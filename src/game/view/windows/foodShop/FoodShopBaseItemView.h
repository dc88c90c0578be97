#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

class InventoryItemAsset;
class UIBtnTrap;
class UIButton;
class UIImage;
class UITextField;

// One offer of the food shop: the window's slot panel, which its mediator fills and
// listens to directly, and the offer's item record. The view itself is an empty
// container put into the panel, so that it goes with the panel.
class FoodShopBaseItemView : public platform::display::Sprite {
public:
    FoodShopBaseItemView(platform::display::DisplayObjectContainer* panel,
                         std::shared_ptr<InventoryItemAsset> record);
    ~FoodShopBaseItemView() override;

    platform::display::DisplayObjectContainer* panel() const { return _panel; }
    const std::shared_ptr<InventoryItemAsset>& record() const { return _record; }

    UIImage* item() const;
    UITextField* nameText() const;
    UITextField* rewardText() const;
    UITextField* countText() const;
    UIButton* buyButton() const;
    UIBtnTrap* useButton() const;
    // The use button's "_icon".
    platform::display::DisplayObject* useIcon() const;
    platform::display::DisplayObjectContainer* noveltyPanel() const;
    platform::display::DisplayObjectContainer* animation() const;

    void dispose() override;

private:
    template <class T>
    T* child(const std::string& name) const;

    platform::display::DisplayObjectContainer* _panel;
    std::shared_ptr<InventoryItemAsset> _record;
};

// A food offer: eaten when owned, bought for hard currency when not.
class FoodShopItemView final : public FoodShopBaseItemView {
public:
    using FoodShopBaseItemView::FoodShopBaseItemView;
};

// The video offer: a rewarded video for an energy buff.
class FoodShopAdItemView final : public FoodShopBaseItemView {
public:
    using FoodShopBaseItemView::FoodShopBaseItemView;
};

}  // namespace game
