#pragma once

#include <memory>

#include "game/view/windows/BaseWindowMediator.h"

namespace game {

class BuyPowerUpWindowView;
class ItemsController;
class NtfPlayRoomAnomalyAnimate;
class NtfPlayRoomFreezeTime;
class NtfPlayRoomScoreResumed;
class NtfPlayRoomUnFreezeTime;
class UIButton;

// While the buy power-ups window is open the room's clock stands still: as it shows, the
// room leaves its pause, freezes and stops its anomaly animations; the close button lets
// it run again in the reverse order. Without a room nobody hears either. It shows the
// item's name and description (an item without a record shows its id).
class BuyPowerUpWindowMediator : public BaseWindowMediator {
public:
    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void btn_close_onClick(UIButton*);

    std::shared_ptr<BuyPowerUpWindowView> _view;
    std::shared_ptr<NtfPlayRoomScoreResumed> _ntfResumed;
    std::shared_ptr<NtfPlayRoomFreezeTime> _ntfFreeze;
    std::shared_ptr<NtfPlayRoomUnFreezeTime> _ntfUnFreeze;
    std::shared_ptr<NtfPlayRoomAnomalyAnimate> _ntfAnomalyAnimate;
    std::shared_ptr<ItemsController> _items;
};

}  // namespace game
