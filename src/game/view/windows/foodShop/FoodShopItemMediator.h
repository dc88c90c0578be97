#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/view/windows/foodShop/FoodShopBaseItemMediator.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"

namespace game {

class FoodShopItemView;
class Inventory;
class ItemsController;
class NtfBuyButtonClicked;
class NtfInventoryItemAssetAdded;
class NtfInventoryItemAssetRemoved;

// A food offer. The count line ("You have: N") is red with none owned, when the buy
// button shows "<its text> <price>" with the hard-currency mark; grey with some, when the
// use button shows instead. Either button buys one unit through the accept window when
// none is owned and eats one otherwise; eating whose buff class is full asks first, and
// eats only once the player lets the weaker buff go.
class FoodShopItemMediator : public FoodShopBaseItemMediator {
public:
    static constexpr const char* COUNT_TEXT = "window_food_shop/items_you_have/text";
    static constexpr const char* BUY_TEXT = "window_food_shop/btn_buy/text";
    static constexpr const char* USE_TEXT = "window_food_shop/btn_use/text";
    static constexpr uint32_t NONE_COLOUR = 0xFF6666;
    static constexpr uint32_t SOME_COLOUR = 0xCCCCCC;

    FoodShopItemMediator();
    ~FoodShopItemMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    // Either button: buy when none is owned, eat otherwise.
    void press();

private:
    std::string itemId() const;
    void showCount();
    void eat();

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<FoodShopItemView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<Inventory> _inventory;
    std::shared_ptr<NtfBuyButtonClicked> _buy;
    std::shared_ptr<NtfInventoryItemAssetAdded> _added;
    std::shared_ptr<NtfInventoryItemAssetRemoved> _removed;
    std::string _countText;
    std::string _buyText;
    std::vector<platform::mvc::ScopedConnection> _connections;
    platform::core::Liveness _life;
};

}  // namespace game
