#pragma once

#include <memory>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/mvc/Signal.h"

namespace game {

class CollectionInfoWindowView;
class ItemsFindController;
class MoneyPanelControl;
class NtfBuyButtonClicked;
class UIButton;
class UIImage;
class UserWishes;

// The info window of one item or activator of a collection: its name, description and
// picture; find (kept open), buy (activators that some place provides; with the money
// panel of the item's currency), wish or unwish, and close.
class CollectionInfoWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* BUY_LABEL = "window_find_buy/btn_buy/text";
    static constexpr const char* WISH_REMOVE_LABEL = "window_find_buy/btn_wish_remove/text";
    static constexpr const char* UNKNOWN_ITEM = "app:/common/items/unknow_item.png";

    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    std::shared_ptr<UIButton> button(const char* name) const;
    void showPicture(UIImage& image);
    void onFind();
    void onBuy();
    void onWish();

    std::shared_ptr<CollectionInfoWindowView> _view;
    std::shared_ptr<ItemsFindController> _finder;
    std::shared_ptr<UserWishes> _wishes;
    std::shared_ptr<NtfBuyButtonClicked> _buy;
    std::shared_ptr<MoneyPanelControl> _moneyPanel;
    std::shared_ptr<UIImage> _image;
    platform::mvc::ScopedConnection _closePressed;
    platform::mvc::ScopedConnection _findPressed;
    platform::mvc::ScopedConnection _buyPressed;
    platform::mvc::ScopedConnection _wishPressed;
};

}  // namespace game
