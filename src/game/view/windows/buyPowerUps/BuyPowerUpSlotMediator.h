#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Value.h"
#include "platform/mvc/Signal.h"

namespace game {

class BuyPowerUpSlotView;
class InventoryItemAsset;
class ItemsController;
class NtfBuyButtonClicked;
class NtfBuyTransactionTestClass;
class NtfPlayRoomAnomalyAnimate;
class NtfPlayRoomScoreResumed;
class NtfPlayRoomUnFreezeTime;
class NtfShowItemInfo;
class UIButton;

// Fills one offer of the buy power-ups window: the record's picture, the units it gives
// ("x1" alone, the pack's count of the power-up) and its price in hard currency, centred
// on its point. Buy asks the accept dialog for one unit of the record while the player's
// units stay within the limit, and shows the limit otherwise. A confirmed purchase lets
// the room run again.
class BuyPowerUpSlotMediator : public UIControlMediator {
public:
    static constexpr const char* LIMIT = "limit";

    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;
    void destroy() override;

protected:
    void completed() override;

private:
    void btn_buy_onClick(UIButton*);
    void onTransaction(const platform::core::Value& bought);
    void place();

    std::shared_ptr<BuyPowerUpSlotView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<NtfBuyButtonClicked> _buy;
    std::shared_ptr<NtfBuyTransactionTestClass> _transaction;
    std::shared_ptr<NtfShowItemInfo> _showInfo;
    std::shared_ptr<NtfPlayRoomScoreResumed> _ntfResumed;
    std::shared_ptr<NtfPlayRoomUnFreezeTime> _ntfUnFreeze;
    std::shared_ptr<NtfPlayRoomAnomalyAnimate> _ntfAnomalyAnimate;
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<InventoryItemAsset> _record;
    platform::mvc::ScopedConnection _bought;
};

}  // namespace game
