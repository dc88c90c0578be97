#pragma once

#include <memory>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/core/Value.h"
#include "platform/mvc/Signal.h"

namespace game {

class BuyPowerUpWindowView;
class ItemsController;
class NtfBuyTransactionTestClass;
class NtfPlayRoomAnomalyAnimate;
class NtfPlayRoomFreezeTime;
class NtfPlayRoomScoreResumed;
class NtfPlayRoomUnFreezeTime;
class UIButton;

// While the buy power-ups window is open the room's clock stands still: as it shows, the
// room leaves its pause, freezes and stops its anomaly animations; the close button lets
// it run again in the reverse order. Without a room nobody hears either. It shows the
// item's name and description and its offers: the item alone between the markers, or
// the item on the left and its pack on the right. A confirmed purchase closes it (the
// offers let the room run); a declined one leaves it open and the room frozen. An id
// without a record has nothing to offer: the window shows no offer and only closes.
class BuyPowerUpWindowMediator : public BaseWindowMediator {
public:
    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;
    void destroy() override;

protected:
    void completed() override;

private:
    void addSlots();
    void btn_close_onClick(UIButton*);
    void onTransaction(const platform::core::Value& bought);

    std::shared_ptr<BuyPowerUpWindowView> _view;
    std::shared_ptr<NtfPlayRoomScoreResumed> _ntfResumed;
    std::shared_ptr<NtfPlayRoomFreezeTime> _ntfFreeze;
    std::shared_ptr<NtfPlayRoomUnFreezeTime> _ntfUnFreeze;
    std::shared_ptr<NtfPlayRoomAnomalyAnimate> _ntfAnomalyAnimate;
    std::shared_ptr<NtfBuyTransactionTestClass> _transaction;
    std::shared_ptr<ItemsController> _items;
    platform::mvc::ScopedConnection _bought;
};

}  // namespace game
